/*
 * Runs the character screen: the worn pieces, the three template buttons and a bag with three
 * tabs. The current tab and the gem filter decide which entries RefreshBagList builds into m_bag,
 * and the grid then asks for cells by their index in that list. A tap on a cell comes back with
 * the same index and opens the form that suits the item's package class. Nothing here listens for
 * changes, so a changed tab, filter or template has to lead to a refresh call.
 */
#include "screens/character/UICharacterForm.h"

#include "config/Enums.h"
#include "config/content/EquipmentTables.h"
#include "config/content/ItemTables.h"
#include "playerdata/growth/AttributeServerData.h"
#include "playerdata/growth/EquipmentServerData.h"
#include "playerdata/growth/TemplateServerData.h"
#include "screens/character/Display.h"
#include "screens/character/equipment/CharacterEquItem.h"
#include "screens/character/equipment/FilterEntries.h"
#include "screens/character/equipment/UIEquipmentDetailForm.h"
#include "screens/character/gems/UIGemDetailForm.h"
#include "screens/character/guides/UIGemGuideForm.h"
#include "screens/hall/UITopBarForm.h"
#include "server/commands/WebApi.h"
#include "server/routing/ItemServerData.h"
#include "ui/display/UICharacterComp.h"
#include "ui/item/Creator.h"
#include "ui/item/ItemMono.h"
#include "ui/list/CustomLoopViews.h"

namespace screens {

using namespace UICharacterFormUtil;

namespace {

int CurrentTemplate() {
    return server::Block<playerdata::TemplateServerData>().GetCurrentTemplate();
}

} // namespace

void UICharacterForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    // A preload only prepares the form, so it must neither draw player data nor move the selection
    // in the bottom bar.
    if (IsPreloadOpen()) return;
    Refresh();
    CreateSelection();
    UITopBarForm::SetSelectedInBottom(EUIFormId::UICharacterForm);
}

// Leaves the bag alone. RefreshAll does redraw the bag but leaves the player's figure as it is.
void UICharacterForm::Refresh() {
    RefreshEquList();
    RefreshTemplateButtons();
    _uiCharacterComp->SetCharacterPlayer();
}

void UICharacterForm::RefreshAll() {
    RefreshEquList();
    RefreshBagList();
    RefreshTemplateButtons();
}

// One place for each class, in the order of the outlines under them, so that a piece is always found in its own place
// and a gap says what is missing.
void UICharacterForm::RefreshEquList() {
    const auto& worn = server::Block<playerdata::EquipmentServerData>();
    std::vector<int> classes;
    for (const auto& [equipmentClass, name] : Tb().TbEquipment->EquipmentClassNameDic)
        classes.push_back(equipmentClass);
    // Sorted before the extra classes are added, so those with a name keep their places whatever
    // is worn.
    std::ranges::sort(classes);
    // A worn piece whose class has no name in the table still gets a place, after the others. With
    // named classes 1, 2 and 3 and a worn piece of class 9, the row becomes 1, 2, 3, 9.
    for (const EquipmentPtr& piece : worn.EquipmentList)
        if (!server::Contains(classes, piece->equipment_class)) classes.push_back(piece->equipment_class);
    std::vector<ui::CommonItemDataPtr> rows;
    for (const int equipmentClass : classes) {
        const EquipmentPtr piece = worn.GetEquipmentSeverDataByEquipmentClass(equipmentClass);
        // A gap is built from the class alone, so its cell holds no equipment and a tap on it
        // opens nothing.
        rows.push_back(
            ui::CommonItemData::Create(piece ? CharacterEquItemData(piece) : CharacterEquItemData(equipmentClass),
                                       {this, &UICharacterForm::OnSelectCharacterEquipment}));
    }
    EquItemList->ApplyData(std::move(rows), -1, false);
}

// Buttons are matched to template ids by their order here, starting at 1. With template 2 in use,
// only the second button gets the active sprite; an id outside 1 to 3 would leave all three with
// the common one.
void UICharacterForm::RefreshTemplateButtons() {
    int templateId = 0;
    for (const auto& button : {m_Btn_Suit1, m_Btn_Suit2, m_Btn_Suit3})
        button->GetComponent<engine::Image>()->sprite =
            ++templateId == CurrentTemplate() ? m_TemplateActiveSpr : m_TemplateCommonSpr;
}

// Rebuilds m_bag from the server data and must run after _currentTabIndex or _filterEquipmentClass
// changes. The filter counts for gems only, but it is kept while another tab is shown.
void UICharacterForm::RefreshBagList() {
    const ui::SelectedAction onSelect{this, &UICharacterForm::OnSelectBag};
    switch (_currentTabIndex) {
    case kGems: m_bag = GetGemsBag(_filterEquipmentClass, onSelect); break;
    case kEquipment: m_bag = GetEquipsBag(onSelect); break;
    case kMaterials: m_bag = GetMaterialsBag(onSelect); break;
    }
    // Indexed by the tab's value, so the order of the titles must follow the Tab enum.
    SetText(m_TxtM_BagName, std::array{"", "Equipment List", "Material List"}[_currentTabIndex]);
    SetShown(m_Btn_Disassemble, _currentTabIndex == kEquipment);
    SetShown(m_Btn_Compose, _currentTabIndex == kGems);
    SetShown(m_Btn_Selection, _currentTabIndex == kGems);
    SetShown(m_Trans_EmptyBag, m_bag.empty());
    // Comes after m_bag is filled, because the grid's callback reads its entries from there.
    m_BagItemList->ApplyData(static_cast<int>(m_bag.size()), {this, &UICharacterForm::OnGetItemByIndex});
    // The grade is redrawn with the bag, so each path that ends here, even a new filter, also
    // updates it.
    SetText(m_TxtM_Grade, shell::Util::FormatInt(server::Block<playerdata::AttributeServerData>().ReadData()->grade));
}

// Only index matters: m_bag is a flat list, and at() throws if the grid asks beyond the count it
// was given.
engine::Node* UICharacterForm::OnGetItemByIndex(int index, int row, int column) {
    engine::Node* cell = m_BagItemList->GetItem(0);
    cell->GetComponent<ui::ItemMono>()->BindData(index,
                                                 ui::CommonItemData::Create(ui::Creator::Create(m_bag.at(index))));
    return cell;
}

// One option for each named class, after an option of class 0 that lets all gems through.
void UICharacterForm::CreateSelection() {
    const auto& classes = Tb().TbEquipment->EquipmentClassNameDic;
    std::vector<ui::SelectionItemDataPtr> options;
    const auto add = [&](int equipmentClass, const std::string& title) {
        options.push_back(
            std::make_shared<GemSelectionItemData>(config::TbEquipment::GetEquipmentClassIconPath(equipmentClass),
                                                   title, options.size() == classes.size(), equipmentClass));
    };
    add(0, "All");
    for (const auto& [equipmentClass, name] : classes)
        add(equipmentClass, name.empty() ? "Unknown" : name);
    Selection->InitData(std::move(options), {this, &UICharacterForm::OnSelectFilterSelection});
}

void UICharacterForm::OnSelectFilterSelection(int index, const ui::SelectionItemDataPtr& option) {
    const auto* filter = dynamic_cast<const GemSelectionItemData*>(option.get());
    // An option of another type carries no class to filter by, so the old filter stays.
    if (!filter) return;
    _filterEquipmentClass = filter->EquipmentClass;
    SetText(m_TxtM_FilterTitle, filter->GetTitle());
    RefreshBagList();
}

void UICharacterForm::SwitchGemTemplate(int templateId) {
    // Tapping the template already in use sends no request. Otherwise the redraw is left to the
    // request's callback, since the server data read by RefreshAll has to change first.
    if (templateId != CurrentTemplate())
        server::Api().switch_template(templateId, {this, &UICharacterForm::RefreshAll});
}

void UICharacterForm::OnSelectTab(Tab tab) {
    // The exchange stores the new tab and returns the old one, so a second tap on the same tab
    // stops here without rebuilding the bag.
    if (std::exchange(_currentTabIndex, tab) == tab) return;
    const engine::Node* button = std::array{m_Btn_Gem, m_Btn_Equipment, m_Btn_Matieral}[tab]->GetNode();
    // The button's local x is used as the marker's local x, so the two line up only if their
    // parents share the same horizontal origin.
    engine::Tween::LocalMoveX(m_Img_Active->GetNode(), button->LocalPosition().x, 0.1f);
    RefreshBagList();
    // The filter list belongs to the gem tab and should not stay open over another one.
    if (Selection->IsShowing()) Selection->Hide();
}

void UICharacterForm::OnSelectCharacterEquipment(int index, bool selected, ui::CommonItem* cell) {
    auto worn = cell->GetData()->GetData<CharacterEquItemData>();
    // The callback also runs when a cell loses its selection, and that must not open a form.
    if (!selected || !worn.Equipment) return;
    OpenForm(EUIFormId::UIEquipmentDetailForm,
             UIEquipmentDetailForm::EquipmentDetailFormParam{true, worn.Equipment, worn.GetEquipmentCell()});
}

void UICharacterForm::OnSelectBag(int index, bool selected, ui::CommonItem* cell) {
    auto* slot = dynamic_cast<ui::ItemMono*>(cell);
    if (!selected || !slot) return;
    const ui::ItemMonoDataPtr data = slot->MonoData();
    const auto item = data->CustomOptions.GetData<ItemPtr>();
    // Equipment is dealt with before the check of Config, so a piece opens its form even when that
    // is none.
    if (data->PackageClass == shell::EItemPackageClass::Equipment)
        return OpenForm(EUIFormId::UIEquipmentCompareForm, item);
    if (data->Config.IsNone()) return;
    if (data->PackageClass == shell::EItemPackageClass::Gem) {
        // The grid builds its cells from m_bag, so the mark must go from the entry too, or it
        // would return when the cell is next drawn.
        std::get<ui::ItemOptions>(m_bag.at(index)).ClearNew();
        return OnSelectGem(*slot, item);
    }
    if (data->PackageClass != shell::EItemPackageClass::Material) return;
    // Items of this type let the player choose their content, so they get the box form and the
    // whole slot data instead of the plain detail.
    if (data->Config.Value()->ResourceType == "self_pick")
        OpenForm(EUIFormId::UISelfSelectBoxForm, data);
    else
        shell::DataUtil::OpenItemDetail(data->ItemId);
}

// Clears the new mark on the visible cell and in the item block, which the next rebuild of the bag
// reads. A detail form that is already open is given the new gem instead of being opened again.
void UICharacterForm::OnSelectGem(ui::ItemMono& cell, const ItemPtr& gem) {
    cell.ClearNew();
    server::Block<server::ItemServerData>().ClearNew(gem->item_id);
    if (UIGemDetailForm* detail = GetGemDetailForm())
        detail->RefreshData(gem);
    else
        OpenForm(EUIFormId::UIGemDetailForm, gem);
    // Tapping a gem is also a step of the gem guide, which moves on only if it is showing.
    if (UIGemGuideForm* guide = UIGemGuideForm::GetShowingGuideForm()) guide->Next();
}

void UICharacterForm::Btn_AvatarEvent() {
    OpenForm(EUIFormId::UIElfSkinForm, config::EAvatarType::character_skin);
}

void UICharacterForm::Btn_WeaponEvent() {
    // OpenCharacterUI is the close action here, so leaving the sword form leads back to this
    // screen.
    OpenForm(EUIFormId::UIBigSwordForm, {}, &OpenCharacterUI);
}

void UICharacterForm::Btn_HeroEvent() {
    OpenForm(EUIFormId::UIHeroMainForm);
}

void UICharacterForm::Btn_SuitEvent() {
    OpenForm(EUIFormId::UIEquipmentSuitForm);
}

void UICharacterForm::Btn_GemStoneEvent() {
    OpenForm(EUIFormId::UIGemAttributeForm);
}

void UICharacterForm::Btn_Suit1Event() {
    SwitchGemTemplate(1);
}

void UICharacterForm::Btn_Suit2Event() {
    SwitchGemTemplate(2);
}

void UICharacterForm::Btn_Suit3Event() {
    SwitchGemTemplate(3);
}

void UICharacterForm::Btn_DisassembleEvent() {
    OpenForm(EUIFormId::UIBatchDecomposeForm, {}, &OpenCharacterUI);
}

void UICharacterForm::Btn_ComposeEvent() {
    OpenForm(EUIFormId::UIGemComposeForm);
}

void UICharacterForm::Btn_SelectionEvent() {
    Selection->Show();
}

void UICharacterForm::Btn_EquLevelUpEvent() {
    OpenForm(EUIFormId::UIEquipmentMadeForm, "1", &OpenCharacterUI);
}

void UICharacterForm::Btn_GemEvent() {
    OnSelectTab(kGems);
}

void UICharacterForm::Btn_EquipmentEvent() {
    OnSelectTab(kEquipment);
}

void UICharacterForm::Btn_MatieralEvent() {
    OnSelectTab(kMaterials);
}

} // namespace screens
