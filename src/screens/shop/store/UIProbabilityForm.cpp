/*
 * Lists the chance of each quality in one chest pool, with a button for each of at most two pools.
 * OnOpen loads the market pools and turns the requested id into an index; ShowView marks the
 * matching button and builds the rows, which BindRate fills in. A configuration the layout can't
 * show goes to Fail, which logs it and closes the form.
 */
#include "screens/shop/store/UIProbabilityForm.h"

#include "config/content/MarketTables.h"
#include "config/loading/GameTables.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/util/TableUtil.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"

namespace screens {
namespace {

using shell::TableUtil::LottoQualityInfo;

// Returns the label so that BindRate can colour it in the same statement.
engine::Label* SetChildText(const engine::Component& parent, std::string_view child, const std::string& text) {
    auto* label = base::Deref(parent.GetNode()->Find(child)).GetComponent<engine::Label>();
    ui::SetText(label, text);
    return label;
}

void BtnState(const ui::UIButtonSuper& button, bool selected, const std::string& label) {
    ui::SetShown(button.GetNode()->Find("select"), selected);
    ui::SetShown(button.GetNode()->Find("unselect"), !selected);
    SetChildText(button, "Label", label);
}

// Even rows show child "1" and odd rows child "2". The weight is a fraction, so 0.125 reads
// 12.50%.
void BindRate(int index, ui::CommonItem* row) {
    const auto rate = row->GetData()->GetData<LottoQualityInfo>();
    const base::Color color = shell::Util::GetQualityColor(rate.quality);
    ui::SetShown(row->GetNode()->Find("1"), index % 2 == 0);
    ui::SetShown(row->GetNode()->Find("2"), index % 2 != 0);
    SetChildText(*row, "des", framework::JoinWords(rate.name, "(Equal Probability for All Rewards)"))->color = color;
    SetChildText(*row, "num", base::Format("{0:0.00}%", rate.weight * 100))->color = color;
}

} // namespace

void UIProbabilityForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    const std::optional<int> poolId = UserData<int>();
    if (!poolId) return;
    _lottoConfigs = config::Tb().TbLotto->GetLottoConfigs(config::LottoType::Market);
    // ShowView calls front() and back(), which need at least one pool, and there are buttons for
    // no more than two.
    if (_lottoConfigs.empty() || _lottoConfigs.size() > 2)
        return Fail("Lotto.xlxs配置表中的数据大于2个或者小于1个,不符合当前UI的设计");
    const config::LottoConfig* pool = config::Tb().TbLotto->GetOrDefault(*poolId);
    if (!pool) return Fail("UIProbabilityForm:ShowView:_LottoConfig is null");
    ui::SetShown(m_Btn_box2, _lottoConfigs.size() == 2);
    // The search compares pointers. A pool that isn't among the market ones yields the list's
    // size, say 2 of 2, which ShowView rejects as out of range.
    ShowView(static_cast<int>(std::ranges::find(_lottoConfigs, pool) - _lottoConfigs.begin()));
}

void UIProbabilityForm::ShowView(int index) {
    if (index >= std::ssize(_lottoConfigs)) return Fail("UIProbabilityForm:ShowView:_curSelectIndex is out of range");
    // With a single pool front() and back() are the same one, and OnOpen has hidden the second
    // button.
    BtnState(*m_Btn_box1, index == 0, _lottoConfigs.front()->Name);
    BtnState(*m_Btn_box2, index != 0, _lottoConfigs.back()->Name);

    std::vector<ui::CommonItemDataPtr> rows;
    for (const LottoQualityInfo& rate : shell::TableUtil::GetLottoQualityInfos(*_lottoConfigs[index])) {
        rows.push_back(ui::CommonItemData::Create(rate));
        // Captures nothing: BindRate reads the rate back from the row's own data.
        rows.back()->OnBindDataAction = [](int place, ui::CommonItem* row) { BindRate(place, row); };
    }
    m_ItemList_Common->ApplyData(std::move(rows));
}

void UIProbabilityForm::Fail(const char* error) {
    startup::Logger::Error(error);
    Close();
}

void UIProbabilityForm::Btn_box1Event() {
    ShowView(0);
}

void UIProbabilityForm::Btn_box2Event() {
    ShowView(1);
}

void UIProbabilityForm::Btn_closeEvent() {
    Close();
}

} // namespace screens
