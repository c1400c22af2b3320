// One line of the talent page: the three talents of a player level, which the path crosses in alternate directions, and
// a side cell for that level's big talent.
#pragma once

#include "base/Delegate.h"
#include "engine/layout/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "screens/character/Fwd.h"

namespace screens {

class TalentSingleItem;

struct TalentLineItemData {
    enum class TalentLineDirection { None, LeftToRight, RightToLeft };
    enum class TalentSingleItemPosition { Left, Center, Right, Side };

    static TalentLineDirection DirectionOf(int lineIndex) {
        return lineIndex % 2 == 0 ? TalentLineDirection::LeftToRight : TalentLineDirection::RightToLeft;
    }

    TalentLineDirection Direction = TalentLineDirection::None;
    std::vector<const config::TalentConfig*> TalentConfigs;
    int RequireLevel = 0;
    base::Action<TalentSingleItem*> OnSelectTalentSingleItem;
    // Each may be null: the next ordinary talent to learn, this line's big talent, and the next big one to learn.
    const config::TalentConfig* NextTalentConfig = nullptr;
    const config::TalentConfig* RightTalentConfig = nullptr;
    const config::TalentConfig* NextRightTalentConfig = nullptr;
};

struct TalentSingleItemData {
    enum class TalentSingleStatus { UnActive, Active, ReachLevel };

    TalentSingleItemData() = default;
    // A side cell without a talent takes the state of the next big one, whose path runs through it.
    TalentSingleItemData(const TalentLineItemData& line, TalentLineItemData::TalentSingleItemPosition position,
                         const config::TalentConfig* talent);

    bool IsNext() const { return GetIsNext(TalentConfig); }
    bool GetIsNext(const config::TalentConfig* row) const { return row && row == NextTalentConfig; }
    static bool GetIsActive(const config::TalentConfig& row);
    static bool GetIsCanActive(const config::TalentConfig* row);

    TalentLineItemData::TalentLineDirection TalentLineDirection{};
    const config::TalentConfig* TalentConfig = nullptr;
    TalentLineItemData::TalentSingleItemPosition TalentItemPosition{};
    base::Action<TalentSingleItem*> OnSelectTalentSingleItem;
    const config::TalentConfig* NextTalentConfig = nullptr;
    TalentSingleStatus Status = TalentSingleStatus::UnActive;
    bool IsShowRedDot = false;
};

class TalentSingleItem : public engine::Component {
    VORLEK_COMPONENT(TalentSingleItem, engine::Component);

public:
    VORLEK_CONTROLS((engine::Node, m_RedDot), (engine::Image, m_Icon), (engine::Image, m_Bg));
    VORLEK_CLICKS(OnSelectItem);
    // The path that leads here, dark and lit. A cell needs only those of its place.
    base::Ref<engine::Node> m_LineLeft, m_LineLeftActive, m_LineRight, m_LineRightActive, m_lineBottom,
        m_lineBottomActive;
    // The tile of a talent that is learnt, of the one to learn next, and of one that must wait. Without them the tile
    // keeps its picture, greyed until it is learnt.
    engine::SpritePtr m_LearntSprite, m_NextSprite, m_LockedSprite;
    VORLEK_PROPERTIES(m_LineLeft, m_LineLeftActive, m_LineRight, m_LineRightActive, m_lineBottom, m_lineBottomActive,
                      m_LearntSprite, m_NextSprite, m_LockedSprite);

    screens::TalentSingleItemData TalentSingleItemData;

    void BindData(screens::TalentSingleItemData data);
    void ShowData();

private:
    void ShowContent();
};

class TalentLineItem : public engine::Component {
    VORLEK_COMPONENT(TalentLineItem, engine::Component);

public:
    VORLEK_CONTROLS((TalentSingleItem, m_talentSingleItemLeft), (TalentSingleItem, m_talentSingleItemCenter),
                    (TalentSingleItem, m_talentSingleItemRight), (engine::Label, m_TxtLevel),
                    (engine::Image, m_LevelBg), (TalentSingleItem, m_BigItem));

    screens::TalentLineItemData TalentLineItemData;

    void BindData(screens::TalentLineItemData data);
    void ShowByData();

private:
    void SetBigTalentConfig();
};

} // namespace screens
