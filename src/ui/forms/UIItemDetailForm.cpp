/*
 * Looks up the item id it is opened with and closes at once if there is no row. Otherwise the
 * controls are filled and the item's jump names become a list of sources. Tapping a source closes
 * the form and opens the feature of that name, provided the name has a row in TbFunctionShow.
 */
#include "ui/forms/UIItemDetailForm.h"

#include "config/content/ItemTables.h"
#include "config/global/AttributeTables.h"
#include "config/global/FunctionTables.h"
#include "config/loading/GameTables.h"
#include "server/routing/ItemServerData.h"
#include "shell/data/DataUtil.h"
#include "shell/util/Util.h"
#include "ui/Controls.h"
#include "ui/display/QualityFont.h"
#include "ui/item/ItemMono.h"

namespace ui {

ItemDetailDescItemData::ItemDetailDescItemData(std::string funcName)
    : FuncName(std::move(funcName)), FunctionShowConfig_(config::Tb().TbFunctionShow->GetOrDefault(FuncName)) {}

std::string ItemDetailDescItemData::FunctionShowName() const {
    return FunctionShowConfig_ ? FunctionShowConfig_->FunctionName : std::string();
}

void ItemDetailDescItem::ShowByData() {
    m_TextFunctionName->SetText(_data.FunctionShowName());
}

void UIItemDetailForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    const auto itemId = UserData<int>();
    const ItemRow row = itemId ? ItemRow::Find(*itemId) : ItemRow{};
    row ? ShowByData(*itemId, row) : Close();
}

void UIItemDetailForm::ShowByData(int itemId, const ItemRow& row) {
    m_ItemMono->Show(itemId, 1);
    m_QualityFontQuality->SetQualityGradient(row.Quality, config::Tb().QColor->Get(row.Quality).Name);
    m_QualityFontName->SetQualityGradient(row.Quality, row.Name);

    // A row without an Item part has no stock to ask for, so the amount is 1, and m_Trans_Owned
    // and the description are hidden below.
    const int owned = row.Item ? server::Block<server::ItemServerData>().GetItemAmountById(itemId) : 1;
    m_TxtM_Amount->SetText(shell::Util::FormatInt(owned));
    SetShown(m_Trans_Owned, row.Item);
    SetShown(m_TxtM_Desc, row.Item);

    std::vector<ItemDetailDescItemData> sources;
    if (row.Item) {
        m_TxtM_Desc->SetText(row.Item->Describe);
        for (const std::string& name : row.Item->JumpFuncNames)
            sources.emplace_back(name);
    }
    SetShown(m_Trans_Sources, !sources.empty());
    m_DescItemList->Show(sources, {this, &UIItemDetailForm::OnSelectSource});
}

void UIItemDetailForm::OnSelectSource(int index) {
    // A copy, so FuncName can still be read after Close.
    const auto source = m_DescItemList->GetData(index)->GetData<ItemDetailDescItemData>();
    // A name without a row is still listed, with an empty label; tapping it does nothing and the
    // form stays open.
    if (!source.FunctionShowConfig_) return;
    Close();
    shell::DataUtil::OpenUIByFunction(source.FuncName);
}

} // namespace ui
