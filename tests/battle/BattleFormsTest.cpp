// The battle screen and the forms that pause a run, played by taps.
#include "base/Text.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/managers/PropManagers.h"
#include "battle/entities/managers/SceneItemManager.h"
#include "battle/entities/track/SceneItemEntity.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/events/BattleEvents.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "battle/ui/forms/LotteryItems.h"
#include "battle/ui/forms/UIBattleLotteryForm.h"
#include "battle/ui/forms/UIGuideChooseCardForm.h"
#include "battle/ui/forms/UIPauseMenuForm.h"
#include "battle/ui/hud/BattleColdDownManager.h"
#include "battle/ui/hud/UIBattleForm.h"
#include "battle/ui/hud/UISlideMove.h"
#include "config/content/CardTables.h"
#include "config/content/EnemyTables.h"
#include "config/content/WeaponTables.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "engine/asset/Assets.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleImage.h"
#include "engine/window/Screen.h"
#include "framework/BaseComponent.h"
#include "server/records/Main.h"
#include "server/routing/MainSceneData.h"
#include "shell/constants/AssetNames.h"
#include "shell/managers/LoginManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "tests/battle/ArenaTest.h"
#include "tests/client/TableSwap.h"
#include "tools/drive/Blemishes.h"
#include "ui/Controls.h"

#include <fstream>

namespace {

using namespace battle;
using drive::Driver;
using engine::Time;
using startup::GameEntry;
using ui::EUIFormId;
using ui::UIExtension::GetUI;

struct BattleFormsTest : tests::ArenaTest {
    static BattleLogicManager& Battle() { return *shell::CustomGameEntry::Get<BattleLogicManager>(); }
    static UIBattleForm& Screen() { return base::Deref(GetUI<UIBattleForm>(EUIFormId::UIBattleForm)); }
    static const config::WeaponMergeConfig* Weapon(int id, int level = 1) {
        return config::Tb().TbWeaponMerge->GetWeaponMergeList(id).at(level - 1);
    }
    void QueueBoss(float distance) {
        const SpawnEnemyDetail boss{.EnemyId = config::Tb().TbEnemy->DataList().front()->Id,
                                    .Status = config::EnemyStatus::Boss};
        RoleData().RunData.SpawnQueue.push_back(*Ahead(distance, SpawnObjectType::Boss, boss));
    }
    void Die() {
        RoleData().RunData.MaxMeters = 1000;
        Battle().KillPlayer();
        Play("until form UIRebirthForm \n wait 0.3");
    }
};

TEST_F(BattleFormsTest, TheScreenFollowsCoinsDistanceAndKills) {
    BattleRoleData& run = RoleData();
    run.GoldCoin.SetValue(42);
    EXPECT_EQ(Screen().m_TxtM_GoldCoin->Text(), "x42");
    for (const auto& [meters, text, share] :
         {std::tuple{-3, "0m", 0.0f}, {25000, "25000m", 0.25f}, {100001, "100000m", 1.0f}}) {
        run.RunData.CurrentMeters.SetValue(meters);
        EXPECT_EQ(Screen().m_TxtM_Meters->Text(), text);
        EXPECT_EQ(Screen().m_Trans_Meters->AnchoredPosition().y, share * Screen().m_Trans_MetersRange->Size().y);
    }

    for (const auto& [pause, combo] : {std::pair{0.0f, "1"}, {2.8f, "2"}, {3.1f, "1"}}) {
        driver.Wait(pause);
        GameEntry::Event()->Fire(EnemyDieStatisticsEvent::Create(0, 0));
        driver.Step();
        EXPECT_EQ(Screen().m_TxtM_ComboCount->Text(), combo);
    }

    GameEntry::Event()->Fire(SilverCoinEffectEvent::Create(base::Vec3(0), 25));
    driver.Wait(0.5f);
    const auto bursts = Screen().GetComponentsInChildren<engine::ParticleImage>();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->ParticlePositions().size(), 10u);
}

TEST_F(BattleFormsTest, ABossIsAnnouncedOnceWhenItComesNear) {
    QueueBoss(15);
    driver.Wait(2.5f);
    EXPECT_FALSE(Driver::Find("BossWarning"));
    driver.Until([] { return Driver::Find("BossWarning"); }, "the warning", 2.5f);
    driver.Wait(0.6f);
    EXPECT_EQ(Screen().m_Group_Content->alpha, 0);
    driver.Wait(2);
    EXPECT_FALSE(Driver::Find("BossWarning"));
    EXPECT_EQ(Screen().m_Group_Content->alpha, 1);
}

TEST_F(BattleFormsTest, AWarningThatFailedToLoadDoesNotSilenceTheNext) {
    const auto loads = std::make_shared<int>(0);
    const auto failOnce = [loads](const std::string&, const std::string& bytes) {
        if (++*loads == 1) throw std::runtime_error("damaged");
        return engine::Assets::Make("warning.prefab", bytes);
    };
    engine::Assets::AddLoader(".prefab", failOnce, "boss_warnning");
    expectedExceptions = 1;
    QueueBoss(10);
    driver.Until([loads] { return *loads == 1; }, "the first load", 4);
    driver.Wait(0.2f);
    EXPECT_FALSE(Driver::Find("BossWarning"));
    QueueBoss(7);
    driver.Until([] { return Driver::Find("BossWarning"); }, "the warning", 4);
}

TEST_F(BattleFormsTest, AHintOnTheTrackIsGoneBeforeTheHeroHasItUnderHisHealthBar) {
    Entities().GuideEntity->Spawn(Ahead(
        5, SpawnObjectType::Guide, SpawnGuideDetail{shell::BusinessConstants::EntityAsset::GuideAsset::SlideMove}));
    driver.Until([] { return Driver::Find("Slide to steer"); }, "the hint");
    const base::Ref<engine::Label> words = Driver::Find("Slide to steer")->GetComponent<engine::Label>();
    const base::Ref<engine::Node> bar = Driver::Find("PlayerHealthBar/back");
    EXPECT_EQ(words->Alpha(), 1);
    int framesOver = 0;
    while (engine::Screen::RectOf(words->GetNode()).Max().y > engine::Screen::RectOf(bar).Min().y) {
        driver.Step();
        if (!engine::Screen::RectOf(words->GetNode()).Overlaps(engine::Screen::RectOf(bar))) continue;
        ++framesOver;
        ASSERT_EQ(words->Alpha(), 0);
    }
    EXPECT_GT(framesOver, 0);
}

TEST_F(BattleFormsTest, EachWeaponHasOneIconAndTheShopEndsTheSlide) {
    const auto icons = [] { return Screen().GetComponentsInChildren<ColdDownItem>(); };
    RoleData().AddWeapon2(0, 0, Weapon(7));
    RoleData().AddWeapon2(0, 1, Weapon(7, 2));
    // The bag changes again while the first icons may still be loading.
    for (int frames = 0; frames < 6; ++frames) {
        Battle().RefreshWeapon();
        driver.Wait(Driver::kFrame * float(frames));
    }
    driver.Wait(0.3f);
    ASSERT_EQ(icons().size(), 2u);
    const float fill = icons()[0]->m_ProgressBarImg->fillAmount;
    driver.Wait(0.1f);
    EXPECT_NE(icons()[0]->m_ProgressBarImg->fillAmount, fill);

    driver.Press({300, 500});
    EXPECT_TRUE(Screen().uiSlideMove->IsSliding());
    Battle().EnterShop(false);
    Play("until form UIBattleStoreBag2Form");
    EXPECT_FALSE(Screen().uiSlideMove->IsSliding());

    BattleColdDownManager::Instance().Clear();
    EXPECT_EQ(Screen().ColdDownTransform()->ChildCount(), 0);
}

// A weapon without a cooldown, as the fire ring with its two flames round the hero, shows an icon for each flame, and
// no more however often the bag changes.
TEST_F(BattleFormsTest, AWeaponWithoutACooldownHasAnIconForEachOfItsBullets) {
    const auto shown = [] {
        std::size_t count = 0;
        for (const ColdDownItem* icon : Screen().GetComponentsInChildren<ColdDownItem>())
            count += icon->GetNode()->ActiveInHierarchy();
        return count;
    };
    RoleData().AddWeapon2(0, 0, Weapon(6));
    for (int frames = 0; frames < 6; ++frames) {
        Battle().RefreshWeapon();
        driver.Wait(Driver::kFrame * float(frames));
    }
    driver.Wait(0.5f);
    EXPECT_EQ(shown(), 2u);
}

// The amount of an item that the hero has passed fades before it comes down to the weapon bar at the screen's foot,
// where it lay by the bar's icons; one ahead of him reads whole.
TEST_F(BattleFormsTest, TheAmountOfAnItemThatTheHeroHasPassedIsGoneBeforeTheWeaponBar) {
    Hero().isPauseMove = true;
    for (const float ahead : {2.0f, -2.7f})
        Entities().SceneItem->SpawnBattleItem(Hero().Position() + base::Vec3(1.2f, ahead, 0), 40001);
    driver.Wait(0.3f);
    std::map<float, float> alphaByHeight;
    for (const SceneItemEntityLogic* item : Shown<SceneItemEntityLogic>()) {
        const auto* amount = item->GetComponentInChildren<engine::Label>();
        ASSERT_TRUE(amount);
        alphaByHeight[item->GetNode()->Position().y] = amount->Alpha();
    }
    ASSERT_EQ(alphaByHeight.size(), 2u);
    EXPECT_EQ(alphaByHeight.begin()->second, 0);
    EXPECT_EQ(alphaByHeight.rbegin()->second, 1);
}

TEST_F(BattleFormsTest, TheRouletteHandsOverTheCardsUnderItsFrames) {
    for (const float skipAfter : {0.5f, 6.0f, 0.0f}) {
        SCOPED_TRACE(skipAfter);
        RoleData().CurrentCard.clear();
        Battle().EnterLottery();
        Play("until form UIBattleLotteryForm");
        auto& form = *GetUI<UIBattleLotteryForm>(EUIFormId::UIBattleLotteryForm);
        driver.Wait(skipAfter > 0 ? skipAfter : 8.1f);
        if (skipAfter > 0) Play("tap m_Btn_Skip");
        Play("tap 375 1300");
        ASSERT_TRUE(form.Available()) << "closed before the result was shown";
        driver.Wait(0.6f);
        EXPECT_EQ(Time::Scale(), 0);

        std::set<std::pair<float, float>> places;
        std::multiset<int> framed, held;
        for (const auto* card : form.m_ItemList_Pool->GetAllItem<BattleLotteryPoolItem>()) {
            const base::Vec3 place = card->GetNode()->Position();
            places.emplace(place.x, place.y);
            for (const engine::Node* frame : form.m_Rect_PoolSelected->Parent()->Children())
                if (frame->Name().starts_with("Rect_PoolSelected") && frame->ActiveSelf() && frame->Position() == place)
                    framed.insert(card->CardId());
        }
        EXPECT_EQ(places.size(), 12u);

        Play("tap 375 1300");
        for (const config::CardConfig* card : RoleData().CurrentCard)
            held.insert(card->Id);
        EXPECT_FALSE(held.empty());
        EXPECT_EQ(held, framed);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

// A trail that its layout asks to be longer than the ring goes round it once, one frame a card.
TEST_F(BattleFormsTest, TheTrailOfTheRouletteGoesRoundItsRingOnceAtMost) {
    Battle().EnterLottery();
    Play("until form UIBattleLotteryForm");
    auto& form = *GetUI<UIBattleLotteryForm>(EUIFormId::UIBattleLotteryForm);
    form.frameShadowCount = 1000;
    form.ShadowRollStart();
    int frames = 0;
    std::set<std::pair<float, float>> places;
    for (const engine::Node* frame : form.m_Rect_PoolSelected->Parent()->Children())
        if (frame->Name().starts_with("Rect_PoolSelected") && frame->ActiveSelf()) {
            ++frames;
            places.emplace(frame->Position().x, frame->Position().y);
        }
    EXPECT_EQ(frames, UIBattleLotteryForm::PoolMax);
    EXPECT_EQ(std::ssize(places), UIBattleLotteryForm::PoolMax);
}

// The settings table with the roulette's weights for how many cards are won in place of those of the content.
std::string BasicWithCardWeights(const std::string& weights) {
    std::ifstream file("content/tables/TbBasic.csv");
    std::string basic, line;
    while (std::getline(file, line))
        basic += (line.find(",battle_lottery_card_amount_weight,") == std::string::npos
                      ? line
                      : "19,battle_lottery_card_amount_weight,,,,\"" + weights + "\"") +
                 "\n";
    return basic;
}

// The weights in the tables decide how many cards are won. With none, the card under the head of the trail is still
// won; only a value that cannot be read is reported.
struct RouletteWeightsTest : BattleFormsTest, testing::WithParamInterface<std::tuple<std::string, int, bool>> {};

TEST_P(RouletteWeightsTest, DecideHowManyCardsAreWon) {
    const auto& [weights, cards, complains] = GetParam();
    const tests::TableSwap swap(&config::Tables::TbBasic, BasicWithCardWeights(weights));
    RoleData().CurrentCard.clear();
    Battle().EnterLottery();
    Play("until form UIBattleLotteryForm \n wait 0.3");
    EXPECT_EQ(std::ranges::count(Toasts(), "Configuration data abnormal"), complains ? 1 : 0);
    Play("tap m_Btn_Skip \n wait 2 \n tap 375 1300");
    EXPECT_EQ(RoleData().CurrentCard.size(), cards);
}

INSTANTIATE_TEST_SUITE_P(, RouletteWeightsTest,
                         testing::Values(std::tuple{"[[3,1]]", 3, false}, std::tuple{"[[2,0],[4],[1,5]]", 1, false},
                                         std::tuple{"[[20,1]]", 12, false}, std::tuple{"null", 1, false},
                                         std::tuple{"", 1, true}, std::tuple{"[[1,", 1, true}));

// The prompt under the cards won comes lower the more there are, over whatever the run shows there, and reads clear
// of it.
struct RoulettePromptTest : BattleFormsTest, testing::WithParamInterface<int> {};

TEST_P(RoulettePromptTest, ReadsClearOfTheRunBehind) {
    const tests::TableSwap swap(&config::Tables::TbBasic, BasicWithCardWeights(base::Format("[[{0},1]]", GetParam())));
    RoleData().CurrentCard.clear();
    Battle().EnterLottery();
    Play("until form UIBattleLotteryForm \n wait 0.3 \n tap m_Btn_Skip \n wait 2");
    WriteLinesBehind("Within 20 draws: a Legendary Weapon");
    std::vector<std::string> behind;
    for (std::string& blemish : drive::Blemishes())
        if (base::Contains(blemish, "UIBattleLotteryForm") && base::Contains(blemish, "Legendary Weapon"))
            behind.push_back(std::move(blemish));
    EXPECT_THAT(behind, testing::IsEmpty());
    driver.Tap(engine::Screen::RectOf(driver.Find("Tap to continue")).Center());
    driver.Wait(0.6f);
    EXPECT_EQ(RoleData().CurrentCard.size(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(, RoulettePromptTest, testing::Values(1, 3, 5));

TEST_F(BattleFormsTest, CardsWonJustBeforeALogoutDoNotReachTheNextRun) {
    Battle().EnterLottery();
    Play("until form UIBattleLotteryForm \n wait 0.3 \n tap m_Btn_Skip");
    shell::CustomGameEntry::Get<shell::LoginManager>()->LoginOut();
    Play("until procedure ProcedureLogin \n wait 1");
    EXPECT_FALSE(Driver::HasForm("UIBattleLotteryForm"));
    EXPECT_THAT(RoleData().CurrentCard, testing::IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleFormsTest, TheRunNeverGoesOnBehindAMenuOpenedDuringTheTransformation) {
    Battle().PlayerTransformStart();
    Play("until form UIBattleTransformForm \n tap m_Btn_Pause \n wait 2");
    EXPECT_FALSE(Driver::HasForm("UIPauseMenuForm"));
    EXPECT_EQ(Time::Scale(), 1);
    Play("tap m_Btn_Pause");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(BattleFormsTest, ThePauseMenuRanksDamageAndResumesOnlyThroughItsButtons) {
    BattleRoleData& run = RoleData();
    run.CurrentMergeList = {Weapon(1), Weapon(2), Weapon(2, 3), Weapon(2, 2), Weapon(3)};
    run.WeaponDamageDict = {{-1, 500}, {1, 900}, {2, 900}, {3, 100}, {4, 5000}};
    const auto ranks = UIPauseMenuForm::RankDamage(run);
    ASSERT_EQ(ranks.size(), 3u);
    EXPECT_EQ(ranks[0].Icon, Weapon(2, 3)->Icon);
    EXPECT_EQ(ranks[0].Quality, 3);
    EXPECT_EQ(ranks[1].Icon, Weapon(1)->Icon);
    EXPECT_EQ(ranks[2].Damage, 500);

    const config::CardConfig& card = config::Tb().TbCard->Get(1);
    run.CurrentCard = {&card, &card};
    Play("tap m_Btn_Pause \n tap 375 1320 \n tap Img_QualityBg#1");
    EXPECT_TRUE(Driver::Find(card.Name) && Driver::Find("900"));
    EXPECT_FALSE(Driver::Find("m_Btn_Home")) << "the tutorial cannot be left";
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap m_Btn_HideBubble \n tap m_Btn_Resume");
    EXPECT_EQ(Time::Scale(), 1);

    Battle().EnterShop(false);
    Play("until form UIBattleStoreBag2Form \n tap m_Btn_Pause \n tap m_Btn_Resume");
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap m_Btn_Pause \n tap m_Btn_Settings");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleFormsTest, AWatchedAdRevivesOnce) {
    RoleData().RunData.CurrentMeters.SetValue(360);
    Die();
    EXPECT_TRUE(Driver::Find("Remaining Attempts x1"));
    EXPECT_TRUE(Driver::Find("Current Progress: 36%"));
    EXPECT_THAT(drive::Blemishes(), testing::IsEmpty());
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap m_Btn_Submit \n wait 3.2 \n tap FinishAd \n wait 1");
    EXPECT_FALSE(Driver::HasForm("UIRebirthForm"));
    EXPECT_GT(Entities().Player->PlayerData->CurHp.Value(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Battle().PlayAdRebirth());
}

TEST_F(BattleFormsTest, AnAdWatchedToDoubleTheRewardsSettlesTheRun) {
    Battle().PlayAdReward();
    Play("until form UIRebirthForm \n wait 0.3");
    EXPECT_FALSE(Driver::Find("m_Txtm_times"));
    Play("tap Double \n wait 3.2 \n tap FinishAd \n until form UIAwardForm 5");
    EXPECT_TRUE(RoleData().AdvertisementAward);
}

struct RefusedReviveTest : BattleFormsTest, testing::WithParamInterface<const char*> {};

TEST_P(RefusedReviveTest, LosesTheRun) {
    Die();
    EXPECT_TRUE(Driver::Find("Current Progress: 0%")); // Not "Current Progress: %", with the number left out.
    Play(GetParam());
    Play("until form UIAwardForm 5");
    EXPECT_FALSE(Driver::HasForm("UIBattleForm"));
    EXPECT_EQ(server::Player().chapter, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(, RefusedReviveTest, testing::Values("tap m_Btn_Cancel", "tap m_Btn_Submit \n tap SkipAd"));

// The revive goes only by its own button: a tap on its dark area, long after it came in, leaves it up.
TEST_F(BattleFormsTest, ATapBesideTheReviveLeavesItUp) {
    Die();
    Play("wait 2 \n tap 375 1320 \n wait 1");
    EXPECT_TRUE(Driver::HasForm("UIRebirthForm"));
    EXPECT_TRUE(Driver::HasForm("UIBattleForm"));
}

TEST_F(BattleFormsTest, TheCardHintCannotBeClosedInItsFirstSecond) {
    GameEntry::Base()->PauseGame();
    ui::UIExtension::OpenUI(EUIFormId::UIGuideChooseCardForm,
                            ui::FormData(UIGuideChooseCardFormData{{{1, {200, 900, 0}}, {2, {550, 900, 0}}}}));
    Play("until form UIGuideChooseCardForm \n tap 375 1000");
    EXPECT_TRUE(Driver::Find(config::Tb().TbCard->Get(2).Name));
    Play("wait 0.5 \n tap 375 1000");
    EXPECT_FALSE(Driver::HasForm("UIGuideChooseCardForm"));
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
