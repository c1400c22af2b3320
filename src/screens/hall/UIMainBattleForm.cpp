/*
 * Runs the hall's main form and the way from its start button into a battle. A tap goes through
 * WebApiBattle to a check that the stage can be set up, then to the server's chapter_start, then
 * to EnterBattle's animation, and last to RequestBattle, which fills in the shared battle request
 * and triggers the scene change. m_awaitingStart bars a second start until the reply, m_exit while
 * the animation runs. The fade is announced through events, which this form also listens to for
 * its own columns.
 */
#include "screens/hall/UIMainBattleForm.h"

#include "battle/rules/data/BattleInterfaceData.h"
#include "battle/rules/events/BattleEvents.h"
#include "battle/rules/flow/StageSetup.h"
#include "config/content/AvatarTables.h"
#include "config/content/ChapterTables.h"
#include "config/content/LevelTables.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "engine/animation/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Button.h"
#include "platform/analytics/StatisticsManager.h"
#include "playerdata/growth/AvatarServerData.h"
#include "playerdata/social/ReceivedPublicMailServerData.h"
#include "screens/hall/UITopBarForm.h"
#include "server/commands/WebApi.h"
#include "server/routing/MainSceneData.h"
#include "server/routing/MainServerData.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/PopupGiftManager.h"
#include "shell/procedures/ProcedureLogin.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/AnimationUtil.h"
#include "shell/util/SceneUtil.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/EventName.h"
#include "startup/runtime/Logger.h"
#include "ui/Controls.h"
#include "ui/widgets/FunctionShowButton.h"

namespace screens {
namespace {

using battle::EnterBattleFadeAnimEndEvent;
using battle::EnterBattleFadeAnimStartEvent;
using config::Tb;
using engine::Tween;
using startup::GameEntry;
using startup::Logger;
using ui::EUIFormId;

constexpr base::Vec2 kHeroPosition{0, -200};
constexpr base::Vec3 kHeroLeap{0, 1000, 0};
constexpr float kLeapTime = 0.5f;
// Shorter than the leap, so the fade begins while the hero is still rising.
constexpr float kFadeDelay = 0.2f;
constexpr float kColumnSlide = 150;

} // namespace

void UIMainBattleForm::OnEnable() {
    UIFixBaseForm::OnEnable();
    // Not awaited: the buttons change when the answers arrive, which may be after the form is in
    // view.
    CheckButtonsShow();
}

void UIMainBattleForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    // The panel is inactive from here on, hence the `true` in the search below, which takes in
    // inactive buttons.
    m_Trans_FoldFlat->SetActive(false);
    // More's panel folds away behind whatever one of its entries opens: left open, it stood over More on the way back
    // and took the next tap there as one beside it, which only folded it.
    for (engine::Button* entry : m_Trans_FoldFlat->GetComponentsInChildren<engine::Button>(true))
        entry->onClick.Add({this, [this] { m_Trans_FoldFlat->SetActive(false); }});
    // Taken before any animation has moved these nodes. The fade's end puts the columns back to
    // these places, and the leap is measured from the player's.
    m_Rect_Player_OriginPos = m_Rect_Player->LocalPosition();
    m_Rect_Left_OriginPos = m_Rect_Left->LocalPosition();
    m_Rect_Right_OriginPos = m_Rect_Right->LocalPosition();
    ui::SetText(m_TxtM_startCost, base::Format("x{0}", Tb().TbBase->Get("chapter_energy_cost").IntValue));
    server::Block<playerdata::ReceivedPublicMailServerData>().CaculateRedDot();
}

void UIMainBattleForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    shell::Util::AdapterScreen(GetNode());
    // The reply handlers are bound to one showing, so a reply that outlives it cannot be relied on
    // to clear the flag; left set, it would block the start button.
    m_awaitingStart = false;
    if (IsPreloadOpen()) return;
    // Opening the challenge form comes before a pending level-up, which is then not asked for on
    // this opening.
    if (UserData<EUIFormId>() == EUIFormId::UIChapterChallengeForm)
        ui::UIExtension::OpenUI(EUIFormId::UIChapterChallengeForm);
    else if (server::MainServerData::ServerData().IsNeedLevelUp)
        OnShowLevelUp();
}

void UIMainBattleForm::OnResume() {
    UIFixBaseForm::OnResume();
    // An entry that hid itself on an earlier visit is never enabled again, so it cannot notice that its feature opened.
    for (ui::FunctionShowButton* entry : GetComponentsInChildren<ui::FunctionShowButton>(true))
        entry->Refresh();
    // Brings the hero back down after EnterBattle's leap.
    m_Rect_Player->SetAnchoredPosition(kHeroPosition);
    constexpr auto kElf = config::EAvatarType::spirit_skin;
    // A current avatar without a table row leaves the skeleton as it is.
    if (const auto* elf = Tb().TbAvatar->GetEntity(kElf, playerdata::AvatarServerData::GetCurAvatarId(kElf)))
        shell::Util::SetSkeletonDataAsset(m_Ske_Elf, elf->Spine);
    UITopBarForm::SetSelectedInBottom(EUIFormId::UIMainBattleForm);
}

void UIMainBattleForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    // Closing in mid-leap must not go on to RequestBattle.
    m_exit.Kill();
    // Undoes a fade that was cut short, or the next opening would start with shifted columns and a
    // faded group. At shutdown there is no next opening.
    if (!isShutdown) OnEnterBattleFadeAnimEnd();
    Logger::Debug<UIMainBattleForm>("Close");
}

void UIMainBattleForm::OnRegisterEvent() {
    framework::EventComponent& events = *GameEntry::Event();
    events.Subscribe<EnterBattleFadeAnimStartEvent>({Showing(), this, &UIMainBattleForm::OnEnterBattleFadeAnimStart});
    events.Subscribe<EnterBattleFadeAnimEndEvent>({Showing(), this, &UIMainBattleForm::OnEnterBattleFadeAnimEnd});
    events.Subscribe<battle::MainSceneTerrainUpdateEvent>(
        {Showing(), this, &UIMainBattleForm::OnMainSceneTerrainUpdate});
    Listen(startup::ATolvEventName::EVENT_UPGRADE, {this, &UIMainBattleForm::OnShowLevelUp});
}

// The questions are asked one after the other, so the second button waits for the first answer.
// The last button is hidden whatever the answers are.
base::Task<> UIMainBattleForm::CheckButtonsShow() {
    using shell::CustomGameEntry::Get;
    ui::SetShown(m_Btn_PopupGift, co_await Get<shell::PopupGiftManager>()->GetIsHasPopup());
    ui::SetShown(m_Btn_Vip, co_await Get<platform::StatisticsManager>()->IsShowVipButtonAsync());
    ui::SetShown(m_Btn_DouYinFollow, false);
}

void UIMainBattleForm::OnShowLevelUp() {
    const config::LevelConfig* row = Tb().TbLevel->GetOrDefault(server::Player().level);
    // The hall opens twice on each visit, and a slow reply may be outstanding the second time.
    if (!row || std::exchange(m_awaitingLevelUp, true)) return;
    const base::Action<> answered{this, [this] { m_awaitingLevelUp = false; }};
    // The target level is fixed when the request is sent: from level 7 the form opens for 8, even
    // if the player's data has moved on by the reply. Null data clears the flag and opens nothing.
    const auto show = [answered, level = row->Level + 1](const base::Json& data) {
        answered();
        if (!data.is_null()) shell::DataUtil::OpenUIUpgrade(data, level);
    };
    server::Api().level_upgrade(show, answered);
}

void UIMainBattleForm::OnMainSceneTerrainUpdate(const battle::MainSceneTerrainUpdateEvent& event) {
    UpdateTerrain(event.ChapterId);
}

void UIMainBattleForm::UpdateTerrain(int chapterId) {
    const config::ChapterConfig* chapter = Tb().TbChapter->GetOrDefault(chapterId);
    const config::TerrainConfig* terrain = chapter ? Tb().TbTerrain->GetOrDefault(chapter->TerrainId) : nullptr;
    // Without a row for the chapter or its terrain the ground shown so far stays.
    if (!terrain) return;
    ui::SetSpriteOfNoAtlas(m_Img_Terrain, terrain->MainTerrainIcon);
    ui::SetShown(m_Img_TerrainShadow, !terrain->MainShadowIcon.empty());
    if (!terrain->MainShadowIcon.empty()) ui::SetSpriteOfNoAtlas(m_Img_TerrainShadow, terrain->MainShadowIcon);
}

void UIMainBattleForm::WebApiBattle() {
    // The order matters: a tap during the exit animation returns before the exchange and so leaves
    // m_awaitingStart unset.
    if (m_exit.IsActive() || std::exchange(m_awaitingStart, true)) return;
    StartIfItCanBeSetUp(Showing());
}

base::Task<> UIMainBattleForm::StartIfItCanBeSetUp(base::Owner /*showing*/) {
    // A local request, used only for the check. The shared one stays untouched until
    // RequestBattle.
    battle::BattleInterfaceData request;
    request.SetMainline(server::MainServerData::ServerData().CurrentChapter());
    // Checked before the server is asked, so that no chapter is started there which cannot be set
    // up here. The flag is released at once, as neither handler below will run.
    if (!co_await battle::StageSetup::CanSetUp(request)) {
        m_awaitingStart = false;
        // The ground of the chapter as the tables now have it.
        co_return UpdateTerrain(request.ChapterId);
    }
    server::Api().chapter_start({Showing(), this, &UIMainBattleForm::EnterBattle},
                                {Showing(), this, &UIMainBattleForm::OnStartRefused});
}

void UIMainBattleForm::OnStartRefused(const base::Json& reply) {
    m_awaitingStart = false;
    // Some refusals still let the battle begin; after the others the player can tap again.
    if (shell::RunsDespite(reply)) EnterBattle();
}

void UIMainBattleForm::EnterBattle() {
    m_awaitingStart = false;
    if (m_exit.IsActive()) return;
    // The leap lasts 0.5 s. At 0.2 s the start event sets off the fade, and at 0.5 s RequestBattle
    // takes over.
    m_exit = engine::Sequence::Create(this)
                 .Append(Tween::LocalMove(m_Rect_Player, m_Rect_Player_OriginPos + kHeroLeap, kLeapTime)
                             .SetEase(engine::Ease::Flash))
                 .InsertCallback(kFadeDelay, [] { GameEntry::Event()->Fire(EnterBattleFadeAnimStartEvent::Create()); })
                 .OnComplete({this, &UIMainBattleForm::RequestBattle});
}

void UIMainBattleForm::RequestBattle() {
    // Fired first, and even if no procedure is running, so that the form is restored in either
    // case.
    GameEntry::Event()->Fire(EnterBattleFadeAnimEndEvent::Create());
    shell::BusinessProcedureBase* procedure = shell::BusinessProcedureBase::Current();
    if (!procedure) return;
    // Cleared first so that nothing of an earlier battle's request remains.
    battle::BattleRequest().Clear();
    battle::BattleRequest().SetMainline(server::MainServerData::ServerData().CurrentChapter());
    GameEntry::Event()->Fire(battle::BattleStateEventArgs::Create(battle::BattleStateEventArgs::Start));
    // Raised last, when the request is filled in and the start has been announced.
    procedure->ChangeSceneTrigger = true;
}

void UIMainBattleForm::OnEnterBattleFadeAnimStart() {
    constexpr float time = EnterBattleFadeAnimStartEvent::FadeTime;
    Tween::Fade(m_Group_Main.Get(), 0, time);
    // The targets are relative to where the columns stand now: the left one moves 150 further
    // left, the right one 150 further right.
    Tween::LocalMoveX(m_Rect_Left, m_Rect_Left->LocalPosition().x - kColumnSlide, time);
    Tween::LocalMoveX(m_Rect_Right, m_Rect_Right->LocalPosition().x + kColumnSlide, time);
}

void UIMainBattleForm::OnEnterBattleFadeAnimEnd() {
    // The tweens are stopped before the values are set; one still running would overwrite them.
    // OnClose calls this too, even when nothing has faded.
    Tween::KillAllOf(m_Group_Main);
    Tween::KillAllOf(m_Rect_Left);
    Tween::KillAllOf(m_Rect_Right);
    m_Group_Main->alpha = 1;
    m_Rect_Left->SetLocalPosition(m_Rect_Left_OriginPos);
    m_Rect_Right->SetLocalPosition(m_Rect_Right_OriginPos);
}

void UIMainBattleForm::Btn_startEvent() {
    WebApiBattle();
}

void UIMainBattleForm::Btn_FoldEvent() {
    // The lounge closes at once on anybody else.
    m_Trans_VipLounge->SetActive(shell::CustomGameEntry::Get<platform::StatisticsManager>()->IsShowVipButton());
    // Toggles on each tap, after the lounge entry has been settled anew for this player.
    m_Trans_FoldFlat->SetActive(!m_Trans_FoldFlat->ActiveSelf());
}

void UIMainBattleForm::Btn_clickScreenEvent() {
    m_Trans_FoldFlat->SetActive(false);
}

} // namespace screens
