/*
 * Steps through the sprites by adding up frame time in Update while playing; Play, Pause and
 * Resume only set the state that Update reads.
 */
#include "ui/display/UIFrameAnimation.h"

#include "engine/time/Time.h"
#include "engine/widgets/Image.h"

namespace ui {

void UIFrameAnimation::Stop() {
    m_frame = 0;
    SetSprite(0);
    m_isPlaying = false;
}

void UIFrameAnimation::Rewind() {
    Stop();
    Play();
}

void UIFrameAnimation::SetSprite(int index) {
    auto& image = base::Deref(GetComponent<engine::Image>());
    image.sprite = GetSpriteByIndex(index);
    if (m_IsNativeSize && image.sprite) image.SetNativeSize();
}

engine::SpritePtr UIFrameAnimation::GetSpriteByIndex(int index) const {
    return index >= 0 && index < FrameCount() ? m_SpriteFrames[index] : nullptr;
}

void UIFrameAnimation::OnStart() {
    if (m_AutoPlay) Play();
}

void UIFrameAnimation::Update() {
    if (!m_isPlaying || m_SpriteFrames.empty()) return;
    m_sinceFrame += engine::Time::Delta();
    // At 5 FPS a step comes once more than 0.2 seconds have gathered. One update moves one frame
    // at most.
    if (m_sinceFrame <= 1 / m_FPS) return;
    m_sinceFrame = 0;

    const int next = m_frame + (m_Foward ? 1 : -1);
    if (m_Loop || (next >= 0 && next < FrameCount())) {
        // Adding the count keeps a backward loop from going negative: with 4 frames, 0 steps to
        // (-1 + 4) % 4 = 3.
        m_frame = (next + FrameCount()) % FrameCount();
        SetSprite(m_frame);
    } else {
        m_endAction();
        m_isPlaying = false;
    }
}

void UIFrameAnimation::Start(bool forward, base::Action<> endAction) {
    m_isPlaying = true;
    m_Foward = forward;
    m_endAction = std::move(endAction);
}

} // namespace ui
