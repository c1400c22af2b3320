// The button of the whole game; layouts get one wherever they ask for a button. It swells under the pointer, makes a
// sound, and ignores further clicks for half a second. A click reaches onClick in the button's next update, so that a
// double click can be told from a single one. All its times are unscaled.
#pragma once

#include "base/Enum.h"
#include "base/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"

#include <optional>

namespace ui {

// A Hotfix sound is the game's click, whatever its name; a Packed one ships with the program.
VORLEK_ENUM(ButtonSoundAssetType, Hotfix, Packed);
VORLEK_ENUM(ButtonSoundType, Down, Up, Click, Enter, Exit, Drag);

struct ButtonSoundCell {
    ui::ButtonSoundAssetType ButtonSoundAssetType = ui::ButtonSoundAssetType::Hotfix;
    ui::ButtonSoundType ButtonSoundType = ui::ButtonSoundType::Click;
    std::string ButtonUISoundName = "click";
    std::string ButtonUISoundAssetGroup = "BusinessAssets";
    VORLEK_FIELDS(ButtonSoundAssetType, ButtonSoundType, ButtonUISoundName, ButtonUISoundAssetGroup)
};

class UIButtonSuper : public engine::Button {
    VORLEK_COMPONENT(UIButtonSuper, engine::Button);

public:
    std::vector<ButtonSoundCell> m_ButtonUISounds{ButtonSoundCell{}};
    // Whatever this says, a button as large as a list row or a backdrop keeps its size.
    bool m_ScaleAnim = true;
    // 0 for none.
    float m_NextClickCoolDownTime = 0.5f;
    bool m_CanClick = true;
    bool m_CanDoubleClick = false;
    float m_DoubleClickIntervalTime = 0.1f;
    // Only makes clicks wait for the interval.
    bool m_CanLongPress = false;
    // Shown while the button is switched off or cooling down.
    base::Ref<engine::Node> m_GrayLayer;
    VORLEK_PROPERTIES(m_ButtonUISounds, m_ScaleAnim, m_NextClickCoolDownTime, m_CanClick, m_CanDoubleClick,
                      m_DoubleClickIntervalTime, m_CanLongPress, m_GrayLayer);

    base::Event<> onClickLeft, onClickRight;
    base::Event<> onDoubleClick, onDoubleClickLeft, onDoubleClickRight;

    // The button follows the first pointer that presses it until that one is released.
    bool IsDraging() const { return m_fingerId.has_value(); }
    std::optional<int> FingerId() const { return m_fingerId; }
    bool IsDown() const { return IsDraging(); }
    // The followed pointer was released, or has left the button.
    bool IsDownExit() const { return m_isDownExit; }
    bool IsInCoolDown() const;
    // The scale it keeps while no pointer is over it, and the one it takes under the pointer.
    base::Vec3 RestingScale() const { return m_restScale.value_or(GetNode()->LocalScale()); }
    base::Vec3 SwollenScale() const;

    const ButtonSoundCell* GetButtonSound(ButtonSoundType type) const;
    void PlayButtonSound(ButtonSoundType type);
    // There is one such listener; this replaces it.
    void AddPointEnterListener(base::Action<const engine::PointerEvent&> listener);
    // Raises the one that matches the mouse button of the last click.
    void OnDoAction(const base::Event<>& leftEvent, const base::Event<>& rightEvent);

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnSubmit() override {}

protected:
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    bool Follows(const engine::PointerEvent& event) const;
    void DeliverClicks();
    void Swell();
    void Settle(float seconds);

    float m_LastClickTime = 0;
    int m_clickTimes = 0;
    float m_clickIntervalTime = 0;
    std::optional<int> m_fingerId;
    std::optional<engine::PointerButton> m_pointerButton;
    bool m_isDownExit = false;
    base::Action<const engine::PointerEvent&> m_onPointEnter;
    engine::Tween m_scaleTween;
    // The scale to go back to, while the button is not at it.
    std::optional<base::Vec3> m_restScale;
};

} // namespace ui
