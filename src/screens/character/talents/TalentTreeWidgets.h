// The widgets of the talent tree (TalentItemList.h): a talent, a level badge, and the window that describes a talent.
#pragma once

#include "base/Delegate.h"
#include "base/Task.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "screens/character/Fwd.h"
#include "ui/ControlKinds.h"
#include "ui/form/Subscriptions.h"

namespace screens {

class TalentChildItemDescriptionWindow;

enum class TalentItemPosition { Left, Right, Center };

struct TalentChildItemData {
    const config::TalentConfig* CurrentTalentConfig = nullptr;
    // Among the talents of its type, and of the tree's item that shows it.
    int TalentRowIndex = 0;
    int TalentItemIndex = 0;
    bool IsRightTalent = false;
    TalentItemPosition ItemPosition{};
    // The items that hold the big talents before and after.
    int LastRightChildParentIndex = -1;
    int NextRightChildParentIndex = 0;
    base::Ref<TalentChildItemDescriptionWindow> DescriptionWindowWithButton, DescriptionWindowNoButton;

    bool IsActivated() const;
    bool IsEnoughExceptMoney() const;
    // The price is left to the server.
    bool IsMoneyEnough() const { return true; }
    bool IsUpgradable() const { return IsEnoughExceptMoney() && IsMoneyEnough(); }
};

// Remembers having been pressed since it was last shown.
class TalentActivateButton : public engine::Component, public engine::IPointerDownHandler {
public:
    bool Selected = false;

    void OnPointerDown(const engine::PointerEvent&) override { Selected = true; }

protected:
    void OnEnable() override { Selected = false; }
};

class TalentChildItemDescriptionWindow : public engine::Component {
    VORLEK_COMPONENT(TalentChildItemDescriptionWindow, engine::Component);

public:
    VORLEK_CONTROLS((engine::Label, title));
    VORLEK_CLICKS(OnButtonClick);
    // The window without a button has none of these.
    base::Ref<engine::Label> costNumText;
    base::Ref<engine::Image> costIconImage;
    base::Ref<TalentActivateButton> talentActivateButton;
    VORLEK_PROPERTIES(costNumText, costIconImage, talentActivateButton);

    void Init(const TalentChildItemData& data, engine::Node* parent);
    void SetOnButtonClickCB(base::Action<const TalentChildItemData&> callback) { _buttonClickCb = std::move(callback); }
    bool IsButtonSelected() const { return talentActivateButton && talentActivateButton->Selected; }

private:
    void ShowPrice();

    TalentChildItemData _data;
    base::Action<const TalentChildItemData&> _buttonClickCb;
    ui::Subscriptions m_amounts;
};

// A press on it selects it, and a press anywhere else puts its window away.
class TalentChildItem : public engine::Component, public engine::IPointerDownHandler {
    VORLEK_COMPONENT(TalentChildItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Image, icon), (engine::Image, iconBg), (engine::Node, upgradeObj),
                    (engine::Node, descriptionRoot));
    VORLEK_CLICKS(OnItemButtonClicked);
    base::Ref<engine::Image> lineRight, linBottom, lineLeft;
    base::Ref<engine::Label> TxtMIndex;
    engine::SpritePtr activatedLineSprite, notActiveLineSprite;
    // The tile of a learnt talent, of one that can be learnt now, and of one that must wait. Without them the tile
    // keeps its picture, greyed until it is learnt.
    engine::SpritePtr activeBg, upgradableBg, dimBg;
    VORLEK_PROPERTIES(lineRight, linBottom, lineLeft, TxtMIndex, activatedLineSprite, notActiveLineSprite, activeBg,
                      upgradableBg, dimBg);

    // An ordinary talent, with the path that leads on from it, and a big one.
    void InitLeftItem(const TalentChildItemData& data);
    void InitRightItem(const TalentChildItemData& data);
    void SetGray(bool isGray);
    void OnSelect() { _isSelected = true; }
    void OnDeselect();
    void OnPointerDown(const engine::PointerEvent&) override;

protected:
    void Update() override;

private:
    void PlaceInView(engine::Node& window) const;
    base::Task<> HideButtonWindow();
    void HideIfOwn(TalentChildItemDescriptionWindow* window) const;

    bool _isSelected = false;
    int m_pressFrame = 0;
    // Where the tile was as its window opened: the window goes once the tree moves, by a drag or by the wheel, since
    // it would follow the tile out of the tree's view and over the title.
    std::optional<base::Vec3> m_shownAt;
    TalentChildItemData _data;
};

class TalentLevelChildItem : public engine::Component {
    VORLEK_COMPONENT(TalentLevelChildItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Label, levelText), (engine::Image, bg));

    void SetLevel(int level);
    void SetGray(bool isGray);
};

} // namespace screens
