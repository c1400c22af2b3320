/*
 * Turns pointer events into clicks, sounds and a swelling animation. A pointer click is only
 * counted; Update delivers it, at once or after an interval, raising the general event and then
 * the one for the mouse button. An accepted click also starts the cool-down, which holds off hover
 * effects and further clicks. Apart from this, a press claims one pointer, which is followed until
 * it is released or the button is disabled. The resting scale is remembered while the button is
 * away from it, so that interrupted animations still return to the right size.
 */
#include "ui/widgets/UIButtonSuper.h"

#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "framework/sound/SoundComponent.h"
#include "startup/runtime/MessengerComponent.h"

namespace ui {
namespace {

using engine::PointerButton;
using engine::PointerEvent;

constexpr float kSwollenScale = 1.1f;
// A large button swells less, so that it stays clear of its neighbours: no edge moves out further than this.
constexpr float kMostSwelling = 4;
constexpr float kScaleTime = 0.2f;
// Anything larger would swell out of its list, or off the screen.
constexpr float kLargestSwellingSide = 440;

constexpr auto kSoundGroup = "uiSFX";
constexpr int kSoundAgents = 5;

} // namespace

bool UIButtonSuper::IsInCoolDown() const {
    return m_NextClickCoolDownTime > 0 && engine::Time::UnscaledNow() - m_LastClickTime < m_NextClickCoolDownTime;
}

const ButtonSoundCell* UIButtonSuper::GetButtonSound(ButtonSoundType type) const {
    // If several cells share a type, the first one is used.
    const auto cell = std::ranges::find(m_ButtonUISounds, type, &ButtonSoundCell::ButtonSoundType);
    return cell == m_ButtonUISounds.end() ? nullptr : &*cell;
}

void UIButtonSuper::PlayButtonSound(ButtonSoundType type) {
    const ButtonSoundCell* cell = GetButtonSound(type);
    auto* sound = framework::Registry::Find<framework::SoundComponent>();
    if (!cell || !sound) return;

    sound->AddSoundGroup(kSoundGroup, kSoundAgents);
    if (cell->ButtonSoundAssetType == ButtonSoundAssetType::Packed) {
        const auto path = fmt::format("Assets/Tolv/AssetsPkg/Sounds/{}/{}.wav", kSoundGroup, cell->ButtonUISoundName);
        sound->PlaySound(path, kSoundGroup, 50, {.Priority = 100});
    } else if (auto* messenger = framework::Registry::Find<startup::MessengerComponent>()) {
        // Only the type goes out here; the cell's sound name is not passed on.
        messenger->SendEvent(startup::MainEventName::PLAY_BUTTON_SOUND_EVENT, type);
    }
}

void UIButtonSuper::AddPointEnterListener(base::Action<const PointerEvent&> listener) {
    m_onPointEnter = std::move(listener);
}

void UIButtonSuper::OnDoAction(const base::Event<>& leftEvent, const base::Event<>& rightEvent) {
    if (m_pointerButton == PointerButton::Left) leftEvent.Invoke();
    if (m_pointerButton == PointerButton::Right) rightEvent.Invoke();
}

void UIButtonSuper::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    if (!AcceptsInput() || IsInCoolDown()) return;
    m_onPointEnter(event);
    PlayButtonSound(ButtonSoundType::Enter);
    Swell();
}

void UIButtonSuper::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    // Any pointer that leaves shrinks the button, while the flag and sound below are for the
    // followed one alone.
    Settle(kScaleTime);
    if (!Follows(event)) return;
    m_isDownExit = true;
    PlayButtonSound(ButtonSoundType::Exit);
}

void UIButtonSuper::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    // A second finger is ignored while one is followed, or the first one's release would no longer
    // be recognised.
    if (!Accepts(event) || IsDraging()) return;
    m_fingerId = event.pointerId;
    m_pointerButton = event.button;
    m_isDownExit = false;
    PlayButtonSound(ButtonSoundType::Down);
}

void UIButtonSuper::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    if (!Follows(event)) return;
    m_fingerId.reset();
    m_pointerButton.reset();
    m_isDownExit = true;
    PlayButtonSound(ButtonSoundType::Up);
}

void UIButtonSuper::OnPointerClick(const PointerEvent& event) {
    // A click inside the cool-down is dropped, not counted. So a double click can arise only if
    // the cool-down is off or shorter than the gap between its two clicks.
    if (!AcceptsInput() || IsInCoolDown()) return;
    // Set again here because a release clears it, and DeliverClicks needs it in a later update.
    m_pointerButton = event.button;
    m_LastClickTime = engine::Time::UnscaledNow();
    ++m_clickTimes;
    PlayButtonSound(ButtonSoundType::Click);
    // This leaves m_restScale set, so Settle can still find the scale to return to.
    m_scaleTween.Kill();
}

void UIButtonSuper::OnStart() {
    // It would fight the button for the node's scale.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void UIButtonSuper::Update() {
    if (m_GrayLayer) m_GrayLayer->SetActive(!Interactable() || IsInCoolDown());
    // A single click passes although its own cool-down has just begun; several wait until it ends.
    if (!Interactable() || m_clickTimes < 1 || (m_clickTimes > 1 && IsInCoolDown())) return;

    if (m_CanLongPress || m_CanDoubleClick || !m_CanClick) {
        // With an interval of 0.1 and updates 0.04 apart, the sum runs 0.04, 0.08, 0.12, and the
        // third update delivers.
        m_clickIntervalTime += engine::Time::UnscaledDelta();
        if (m_clickIntervalTime < m_DoubleClickIntervalTime) return;
    } else {
        // Several clicks before one update become a single one. Otherwise DeliverClicks would see
        // a double click, which is switched off on this path, and raise nothing.
        m_clickTimes = 1;
    }
    DeliverClicks();
}

void UIButtonSuper::OnDisable() {
    Button::OnDisable();
    // Zero restores the scale at once rather than over time.
    Settle(0);
    // A click or a press that is left over must not come true when the form is opened again.
    m_clickTimes = 0;
    m_fingerId.reset();
}

bool UIButtonSuper::Follows(const PointerEvent& event) const {
    return m_fingerId == event.pointerId && event.button == PointerButton::Left;
}

void UIButtonSuper::DeliverClicks() {
    m_clickIntervalTime = 0;
    // The count is reset before any handler runs, so clicks made from then on start afresh. Three
    // or more clicks also count as a double one, and a kind that is switched off is discarded.
    const bool isDouble = std::exchange(m_clickTimes, 0) > 1;
    if (isDouble && m_CanDoubleClick) {
        onDoubleClick.Invoke();
        OnDoAction(onDoubleClickLeft, onDoubleClickRight);
    } else if (!isDouble && m_CanClick) {
        onClick.Invoke();
        OnDoAction(onClickLeft, onClickRight);
    }
}

base::Vec3 UIButtonSuper::SwollenScale() const {
    const base::Vec2 size = GetNode()->Size();
    if (!m_ScaleAnim || std::max(size.x, size.y) > kLargestSwellingSide) return RestingScale();
    // It swells about its pivot, so the side furthest from that moves out most.
    const base::Vec2 pivot = GetNode()->Pivot();
    const base::Vec2 reach = glm::max(pivot, 1.0f - pivot) * size;
    const float furthest = std::max(reach.x, reach.y);
    // With a centred pivot, a 200 by 60 button reaches 100 and grows by 1 + 4 / 100 = 1.04. A 60
    // by 60 one reaches 30, where 1.13 is cut to 1.1.
    return RestingScale() * (furthest > 0 ? std::min(kSwollenScale, 1 + kMostSwelling / furthest) : 1);
}

void UIButtonSuper::Swell() {
    if (SwollenScale() == RestingScale()) return;
    // If the pointer returns while the button is still shrinking, the present scale is an
    // in-between one. Taking that for the resting scale would leave the button larger after each
    // pass.
    if (!m_restScale) m_restScale = GetNode()->LocalScale();
    m_scaleTween.Kill();
    m_scaleTween = engine::Tween::Scale(GetNode(), SwollenScale(), kScaleTime).SetUnscaled();
}

void UIButtonSuper::Settle(float seconds) {
    if (!m_restScale) return;
    m_scaleTween.Kill();
    const auto rest = [this] { GetNode()->SetLocalScale(*std::exchange(m_restScale, std::nullopt)); };
    if (seconds <= 0) return rest();
    // m_restScale is cleared on completion, not now, because Swell may come first and needs it.
    m_scaleTween = engine::Tween::Scale(GetNode(), *m_restScale, seconds).SetUnscaled().OnComplete({this, rest});
}

} // namespace ui
