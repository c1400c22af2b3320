// Opens every form of the catalogue that has a layout, twice, since the second time reuses the instance. A new screen
// joins by existing; one that needs user data adds a case to SampleFor. Every red dot is lit, each scroll view is paged
// through to its end, each tab of a tab host is chosen and each tile of a talent tree is tapped to show its box, so
// that what the check looks for is seen wherever it lies. With VORLEK_SHOTS naming a folder, each form's picture is
// left there.
#include "config/content/HeroTables.h"
#include "config/content/ItemTables.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "engine/asset/Assets.h"
#include "engine/widgets/ScrollView.h"
#include "framework/localization/LocalizationComponent.h"
#include "playerdata/shop/PaidItemServerData.h"
#include "screens/character/elf/WeaponData.h"
#include "screens/character/equipment/UIEquipmentDetailForm.h"
#include "screens/character/skins/UIElfSkinUpStar.h"
#include "screens/character/talents/TalentLine.h"
#include "screens/character/talents/TalentTreeWidgets.h"
#include "screens/shop/store/UIStoreOpenChestForm.h"
#include "screens/social/mail/UIMailDetailForm.h"
#include "screens/social/rank/UserRankItemData.h"
#include "server/records/AllianceRecords.h"
#include "server/records/ItemRecords.h"
#include "server/records/ShopRecords.h"
#include "server/records/UserInfo.h"
#include "server/reddot/RedDotManager.h"
#include "server/routing/MainSceneData.h"
#include "startup/launch/GameEntry.h"
#include "tests/client/ScreenTest.h"
#include "tools/drive/Blemishes.h"
#include "tools/drive/Sight.h"
#include "ui/form/UIRoot.h"
#include "ui/forms/DropAwardForms.h"
#include "ui/item/Creator.h"
#include "ui/params/BubbleTipData.h"
#include "ui/params/SelectItemFormData.h"
#include "ui/tabs/PaymentTab.h"
#include "ui/widgets/FormButtons.h"

#include <ranges>
#include <set>

namespace {

using namespace ui;
using enum EUIFormId;

base::Any SampleFor(EUIFormId id) {
    const ItemPairs rewards{{10001, 12500}, {10002, 60}, {11001, 8}, {11002, 3}, {15001, 1}, {101101, 1}};
    switch (id) {
    case UIDialogForm: {
        const auto dialog = std::make_shared<DialogParams>();
        dialog->Message = "Spend diamonds to refresh the market?";
        dialog->ConfirmText = "Confirm";
        dialog->CancelText = "Cancel";
        dialog->isShowCotItem = true;
        dialog->CostItemCount = 1200;
        dialog->CostItemIcon = "item_jade";
        return dialog;
    }
    case UITipsForm: {
        const auto tips = std::make_shared<TipsParams>();
        tips->Content = "Not Yet Unlocked!";
        return tips;
    }
    case UIBubbleTipForm:
        return BubbleTipData{
            "Raises the damage of every weapon in the bag.", UIExtension::GetInstanceRoot(), {260, 80, 0}};
    case UIHelpForm: return HelpItem::GetHelpConfig(1);
    case UIAwardForm: return AwardData::Create(rewards, {}, ETitleType::Win);
    case UIUpgradeForm: return UpgradeData::Create({{10002, 20}, {10003, 10}}, 12);
    case UIAwardFloatForm: return AwardFloatData(rewards, {2, 0, 0});
    case UIDropAwardAnimationForm: return DropAwardAnimationData(DropAwardType::Money, UIExtension::GetInstanceRoot());
    case UIFunctionUnlockForm: return "canteen";
    case UIProbabilityForm: return 2;
    case UIStoreOpenChestForm: return screens::StoreOpenChestData{rewards, "chest_gem"};
    case UIItemDetailForm: return 11001;
    case UISelectItemForm:
        return SelectItemFormData{13, 11001, 10002, 20, {}, {}, {}, "Strengthens a slot.", "Purchase Item"};
    case UISelfSelectBoxForm: return Creator::Create({15001, 3, {}});
    case UISelfSelectBoxDetailForm: return ChestContentsData(15002, 5);
    case UIMailDetailForm: return screens::UIMailDetailForm::MailDetailFormData{1, true};
    case UIAllianceMemberForm: return server::Member{.head_icon = 101, .level = 9, .position = 1, .user_name = "Pia"};
    case UIRoleSeeForm: return 90001;
    case UIRankAwardForm: return std::make_shared<screens::UserRankItemData>(playerdata::ERankType::Chapter);
    case UIVipCommunityForm: server::Snapshot().recharge->recharge_accumulated = 2001; return {};
    case UIFirstRechargeForm:
        // Once the first pack is bought, all are offered side by side.
        server::Block<playerdata::PaidItemServerData>().DispatchData_FirstRecharge({std::make_shared<server::PaidItem>(
            server::PaidItem{.item_type = "first_recharge", .purchase_date = "2025-03-05", .item_id = 1})});
        return {};
    case UIEquipmentCompareForm:
    case UIEquipmentDecomposeForm: return std::make_shared<server::Item>(server::Item{.amount = 1, .item_id = 101104});
    case UIEquipmentDisplayForm: return 105207;
    case UIEquipmentDetailForm:
        return screens::UIEquipmentDetailForm::EquipmentDetailFormParam{
            false, std::make_shared<server::Equipment>(1, 101104),
            std::make_shared<server::EquipmentCell>(0, 12, std::vector{20101, 0, 20105, 0, 0})};
    case UIGemDetailForm: return std::make_shared<server::Item>(server::Item{.amount = 1, .item_id = 20605});
    case UIGemRebuildForm: return config::Tb().TbItem->GetOrDefault(20605);
    case UIGemEffectWeaponForm: return config::Tb().TbWeapon->GetOrDefault(8);
    case UIHeroForm: return config::Tb().TbHero->GetOrDefault(2);
    case UIElfWeaponInfoForm: return Creator::Create<screens::WeaponData>(16);
    case UIMergePreviewForm: return 8;
    case UIElfSkinUpStar: return screens::SkinUpStarData{101, config::EAvatarType::spirit_skin};
    default: return {};
    }
}

// These show a run, and are opened in one by the battle's own tests.
const std::set kInRun{UIBattleForm,        UIBattleStoreBag2Form, UIBattleStoreDetailForm, UIPauseMenuForm,
                      UIBattleLotteryForm, UIRebirthForm,         UIGuideChooseCardForm};

template <class Part>
void CollectNodesWith(engine::Node& node, std::vector<engine::Node*>& found) {
    if (!node.ActiveInHierarchy()) return;
    if (node.GetComponent<Part>()) found.push_back(&node);
    for (engine::Node* child : node.Children())
        CollectNodesWith<Part>(*child, found);
}

// In the open forms, front first.
template <class Part>
std::vector<engine::Node*> NodesWith() {
    std::vector<engine::Node*> found;
    for (const drive::OpenForm& form : drive::OpenForms() | std::views::reverse)
        CollectNodesWith<Part>(*form.node, found);
    return found;
}

// The forms that are opened here.
std::vector<EUIFormId> FormsWithALayout() {
    std::vector<EUIFormId> forms;
    for (const EUIFormId id : base::EnumValues<EUIFormId>())
        if (!kInRun.contains(id) && engine::Assets::Has(UIExtension::GetAssetNameByUiFormId(id))) forms.push_back(id);
    return forms;
}

bool IsAboutWrapping(const std::string& blemish) {
    return blemish.find(" alone on its last line") != std::string::npos ||
           blemish.find(" wraps where ") != std::string::npos;
}

bool IsAMailPreviewCutShort(const std::string& blemish) {
    return blemish.find("/content is cut short: ") != std::string::npos;
}

struct EveryFormTest : tests::ScreenTest {
    void Show(EUIFormId id) {
        UIExtension::OpenUI(id, FormData(SampleFor(id)));
        driver.Until([id] { return IsOpen(id); }, "the form to open, and to stay open", 1);
        driver.Wait(0.6f);
    }

    // Things that are still popping in get a moment to reach their size.
    void LookAgain() {
        for (int look = 0; look < 4 && !drive::Blemishes().empty(); ++look)
            driver.Wait(0.25f);
        for (std::string& blemish : drive::Blemishes())
            if (std::ranges::find(found, blemish) == found.end()) found.push_back(std::move(blemish));
    }

    // Taps each that is in sight, which shows its box, and looks at that.
    template <class Tile>
    void LookAtEachBoxOf(const std::function<void(Tile&)>& prepare = {},
                         const std::function<void(Tile&)>& putAway = {}) {
        for (engine::Node* tile : NodesWith<Tile>()) {
            if (prepare) prepare(*tile->GetComponent<Tile>());
            const drive::Reach reach = drive::ReachOf(*tile);
            if (!reach.point) continue;
            driver.Tap(*reach.point);
            LookAgain();
            // A box over the whole screen goes with a tap anywhere.
            if (!drive::ReachOf(*tile).point) driver.Tap(*reach.point);
            if (putAway) putAway(*tile->GetComponent<Tile>());
        }
    }

    // What is in sight, and the box of each talent in sight.
    void LookAtThePage() {
        LookAgain();
        // Only a learnt talent, or the next, shows its box; as far as the box goes, each is learnt.
        LookAtEachBoxOf<screens::TalentSingleItem>([](screens::TalentSingleItem& tile) {
            tile.TalentSingleItemData.Status = screens::TalentSingleItemData::TalentSingleStatus::Active;
        });
        // Else the last one's box would scroll with the tree to the next page, and be cut by the view as it should be.
        LookAtEachBoxOf<screens::TalentChildItem>({}, [](screens::TalentChildItem& tile) { tile.OnDeselect(); });
    }

    // Each page of each scroll view, and then the start again.
    void LookThroughScrolls() {
        for (engine::Node* node : NodesWith<engine::ScrollView>()) {
            auto& scroll = *node->GetComponent<engine::ScrollView>();
            const base::Vec2 page = scroll.Viewport()->Size() * 0.8f;
            for (base::Vec2 offset{0, 0}; offset.x < scroll.MaxOffset().x || offset.y < scroll.MaxOffset().y;) {
                offset = glm::min(offset + page * base::Vec2(scroll.horizontal, scroll.vertical), scroll.MaxOffset());
                scroll.SetOffset(offset);
                driver.Wait(0.2f);
                LookAtThePage();
            }
            scroll.SetOffset({0, 0});
            driver.Wait(0.2f);
        }
    }

    // Each further tab of each tab host, as the first is, and then the first again.
    void LookThroughTabs() {
        for (engine::Node* node : NodesWith<PaymentTab>()) {
            auto& host = *node->GetComponent<PaymentTab>();
            for (std::size_t tab = 1; tab < host.tabDatas.size(); ++tab) {
                host.OnSelect(static_cast<int>(tab));
                driver.Wait(0.6f);
                LookAtThePage();
                LookThroughScrolls();
            }
            host.OnSelect(0);
            driver.Wait(0.6f);
        }
    }

    std::vector<std::string> Blemishes() {
        found.clear();
        for (const server::ERedDotSingleType dot : base::EnumValues<server::ERedDotSingleType>())
            server::SetRedDot(dot, true);
        driver.Wait(0.1f);
        LookAtThePage();
        LookThroughScrolls();
        LookThroughTabs();
        return found;
    }

    std::vector<std::string> found;
};

TEST_F(EveryFormTest, OpensWithoutABadBindingAMissingAssetABlemishOrAnException) {
    const char* shots = std::getenv("VORLEK_SHOTS");
    int opened = 0;
    for (const EUIFormId id : FormsWithALayout()) {
        SCOPED_TRACE(base::EnumName(id));
        const int exceptions = driver.Exceptions();
        const auto missing = engine::Assets::Missing();

        EXPECT_NO_THROW(Show(id));
        std::vector<std::string> blemishes = Blemishes();
        // The mail list cuts its previews short on purpose; the rest of it is looked at as any form is.
        if (id == UIMailForm) std::erase_if(blemishes, IsAMailPreviewCutShort);
        EXPECT_THAT(blemishes, testing::IsEmpty());
        if (shots) driver.Screenshot(std::filesystem::path(shots) / (base::EnumName(id) + ".png"));
        CloseAllForms();
        EXPECT_NO_THROW(Show(id));
        CloseAllForms();

        EXPECT_EQ(driver.Exceptions(), exceptions);
        EXPECT_EQ(engine::Assets::Missing(), missing);
        ++opened;
    }
    EXPECT_EQ(opened + kInRun.size(), 104u); // Seven more are pages of tab hosts.
}

// Chinese breaks a line between any two characters, and counts each as a word; the texts wrap as well there.
TEST_F(EveryFormTest, InChineseLeavesNoWordAloneAndWrapsNoTextThatFitsElsewhere) {
    startup::GameEntry::Localization()->Language = framework::Language::ChineseSimplified;
    for (const EUIFormId id : FormsWithALayout()) {
        SCOPED_TRACE(base::EnumName(id));
        Show(id);
        std::vector<std::string> blemishes = Blemishes();
        std::erase_if(blemishes, [](const std::string& blemish) { return !IsAboutWrapping(blemish); });
        EXPECT_THAT(blemishes, testing::IsEmpty());
        CloseAllForms();
    }
}

} // namespace
