/*
 * Fills a scrolling grid with hero cards: each resume fetches the hero rows again and hands the
 * grid their count, and the grid then asks back for one cell at a time by index.
 */
#include "screens/character/heroes/UIHeroMainForm.h"

#include "playerdata/growth/HeroServerData.h"
#include "screens/character/UICharacterFormUtil.h"
#include "screens/character/heroes/HeroWidgets.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {

void UIHeroMainForm::OnResume() {
    UIFixBaseForm::OnResume();
    SpawnItem();
}

void UIHeroMainForm::SpawnItem() {
    // The rows stay in a field because the grid's callback reads them by index later. Fill it
    // before ApplyData: the count passed on is its size, which keeps every index below that count
    // in range for at().
    _heroConfigs = server::Block<playerdata::HeroServerData>().GetHeroConfigs();
    m_CGridS_scrollReuse->ApplyData(static_cast<int>(_heroConfigs.size()),
                                    {this, &UIHeroMainForm::OnGetItemByRowColumn});
}

engine::Node* UIHeroMainForm::OnGetItemByRowColumn(int index, int row, int column) {
    engine::Node* cell = m_CGridS_scrollReuse->GetItem(0);
    cell->GetComponent<HeroCardItem>()->Init(index, _heroConfigs.at(index));
    return cell;
}

void UIHeroMainForm::Btn_ExitEvent() {
    Close();
    UICharacterFormUtil::OpenCharacterUI();
}

} // namespace screens
