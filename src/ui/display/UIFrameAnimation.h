// Flips the image on its node through a list of sprites.
#pragma once

#include "base/Delegate.h"
#include "engine/layout/Reflect.h"
#include "engine/render/Sprite.h"

namespace ui {

class UIFrameAnimation : public engine::Component {
    VORLEK_COMPONENT(UIFrameAnimation, engine::Component);

public:
    std::vector<engine::SpritePtr> m_SpriteFrames;
    float m_FPS = 5;
    bool m_Foward = true;
    bool m_AutoPlay = false;
    bool m_Loop = false;
    bool m_IsNativeSize = true;
    VORLEK_PROPERTIES(m_SpriteFrames, m_FPS, m_Foward, m_AutoPlay, m_Loop, m_IsNativeSize);

    int FrameCount() const { return static_cast<int>(m_SpriteFrames.size()); }
    bool IsPlaying() const { return m_isPlaying; }

    // From the present frame. The action runs when the frames run out, which a loop's never do.
    void Play(base::Action<> endAction = {}) { Start(true, std::move(endAction)); }
    void PlayReverse(base::Action<> endAction = {}) { Start(false, std::move(endAction)); }
    void Pause() { m_isPlaying = false; }
    void Resume() { m_isPlaying = true; }
    // Both go back to the first frame; Rewind plays on from there.
    void Stop();
    void Rewind();

    void SetSprite(int index);
    engine::SpritePtr GetSpriteByIndex(int index) const;

protected:
    void OnStart() override;
    void Update() override;

private:
    void Start(bool forward, base::Action<> endAction);

    int m_frame = 0;
    float m_sinceFrame = 0;
    bool m_isPlaying = false;
    base::Action<> m_endAction;
};

} // namespace ui
