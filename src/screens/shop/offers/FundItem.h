// One step of a fund or a pass: its rewards on the free track and on the two paid ones, side by side.
#pragma once

#include "base/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "ui/list/CommonItem.h"
#include "ui/params/AwardData.h"

namespace config {
struct FundConfig;
struct PermitConfig;
} // namespace config

namespace screens {

class FundItemData {
public:
    enum class PermitAndFundTypeEnum { Permit = 1, Fund = 2 };
    static constexpr int kTracks = 3;
    template <class Row>
    using RowsByPaidType = base::OrderedMap<int, const Row*>;

    // Where the player stands on the whole fund or pass.
    struct Standing {
        bool _isPurchasedPaidType1 = false, _isPurchasedPaidType2 = false;
        int _userStep = 0;
    };

    FundItemData() = default;
    FundItemData(const RowsByPaidType<config::FundConfig>& rows, int step, Standing standing);
    FundItemData(const RowsByPaidType<config::PermitConfig>& rows, int step, Standing standing);

    // Empty for a track without a row.
    const ui::ItemPairs& GetAwardsByPaidType(int paidType) const { return m_awards.at(paidType); }
    bool GetIsPurchased(int paidType) const;
    // Never on a track that is not held.
    bool GetIsAwardDone(int paidType) const;
    bool GetIsLevelReached() const { return m_standing._userStep >= _currentStep; }
    bool GetIsNextLevelReached() const { return m_standing._userStep > _currentStep; }
    int GetStep() const { return _currentStep; }
    const std::string& GetLevelStr() const { return m_level; }

private:
    template <class Row>
    FundItemData(PermitAndFundTypeEnum kind, const RowsByPaidType<Row>& rows, int step, Standing standing);

    PermitAndFundTypeEnum _permitAndFundType{};
    int _currentStep = 0;
    int m_offerId = 0;
    Standing m_standing;
    std::array<ui::ItemPairs, kTracks> m_awards;
    std::string m_level;
};

// One track's place in a step's row: one large item, or two side by side.
class FundColumn : public engine::Component {
    VORLEK_COMPONENT(FundColumn, engine::Component);

public:
    VORLEK_CONTROLS((engine::Node, m_OneAwardContainer), (engine::Node, m_TwoAwardContainer),
                    (ui::ItemMono, m_AwardOneItemMono));
    std::vector<base::Ref<ui::ItemMono>> m_AwardTowItemMonos;
    VORLEK_PROPERTIES(m_AwardTowItemMonos);

    void Show(const FundItemData& step, int paidType);
};

class FundItem : public ui::DataItem<FundItemData> {
    VORLEK_COMPONENT(FundItem, ui::CommonItem);

public:
    VORLEK_CONTROLS((engine::Node, m_LineFillGo), (engine::Label, m_LevelTxt), (engine::Label, m_LevelTxtLocked),
                    (engine::Node, m_CoverGo), (engine::Image, m_LevelBgImg));
    engine::SpritePtr m_CommonLevelBgSprite, m_ActiveLevelBgSprite;
    // By paid type.
    std::vector<base::Ref<FundColumn>> m_Columns;
    VORLEK_PROPERTIES(m_CommonLevelBgSprite, m_ActiveLevelBgSprite, m_Columns);

    void ShowByData() override;
};

} // namespace screens
