/*
 * Runs the doors and walls across the track. A door's first touch leads from its OnceTrigger
 * either to a choice, which has to claim its area in the run's data before ChoiceAction runs, or
 * to the hero's transformation. The entities are pooled: OnInit finds components and adds
 * handlers, OnShow takes the data of the new show, and OnHide rearms the trigger and undoes what
 * the last show left behind. Card doors report their outcome through events, while a wall has no
 * trigger and pushes the hero for as long as they touch.
 */
#include "battle/entities/track/NodeEntities.h"

#include "battle/entities/base/MoveBehaviours.h"
#include "battle/entities/base/Triggers.h"
#include "battle/entities/managers/EffectManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/NodeManager.h"
#include "battle/entities/player/PlayerBehaviours.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/events/BattleEvents.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "config/content/CardTables.h"
#include "config/content/HeroTables.h"
#include "engine/animation/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/event/EventComponent.h"
#include "playerdata/growth/HeroServerData.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/BattleConstants.h"
#include "shell/constants/Layer.h"
#include "shell/constants/SoundId.h"
#include "shell/data/DataUtil.h"
#include "shell/managers/SoundManager.h"
#include "shell/registry/CustomGameEntry.h"
#include "shell/util/AnimationUtil.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"
#include "ui/display/UtilExtensionsSetSprite.h"

namespace battle {

using namespace shell::BusinessConstants;
using shell::CustomGameEntry::Get;
using startup::GameEntry;

// Call it from OnInit, not OnShow: TriggerEvent.Add appends a handler, so a call at every show
// would make one touch run the action several times. The trigger goes on the collider's own node,
// which may be a child of the door. Callers must cope with the null that comes back when there is
// no collider.
OnceTrigger* NodeEntityLogicBase::InitDoor(base::Action<engine::Collider&> onTouch) {
    SetColliderLayer(Layer::SceneItem());
    SetSortingGroup(RenderOrder::NodeChoice);
    const auto* collider = GetComponentInChildren<engine::Collider>();
    if (!collider) {
        startup::Logger::Error("资源异常，不存在碰撞体，无法触发对应逻辑，资源名:" +
                               (m_EntityData ? m_EntityData->AssetName : ""));
        return nullptr;
    }
    auto* trigger = collider->GetNode()->GetOrAddComponent<OnceTrigger>();
    trigger->TriggerEvent.Add(std::move(onTouch));
    return trigger;
}

// --- Choice doors

void NodeChoiceEntityLogicBase::OnInit(const base::Any& userData) {
    NodeEntityLogicBase::OnInit(userData);
    _onceTrigger = InitDoor({this, &NodeChoiceEntityLogicBase::OnTriggerChoice});
}

void NodeChoiceEntityLogicBase::OnShow(const base::Any& userData) {
    NodeEntityLogicBase::OnShow(userData);
    m_choiceData = userData.Shared<NodeChoiceEntityDataBase>();
    if (m_choiceData) SetBgSpriteWidth();
}

void NodeChoiceEntityLogicBase::OnHide(bool isShutdown, const base::Any& userData) {
    NodeEntityLogicBase::OnHide(isShutdown, userData);
    // A reused door has to answer a first touch again, so the trigger is rearmed at the end of
    // each show.
    if (_onceTrigger) _onceTrigger->ResetTriggerState();
}

// The collider is on the same node, and so grows with the picture.
void NodeChoiceEntityLogicBase::SetBgSpriteWidth() {
    // InitDoor put the trigger beside the collider, so the picture is looked for on that node and
    // not on the door's root.
    const auto* background = _onceTrigger ? _onceTrigger->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Only a negative DisplayWidth leaves the scale as it stands.
    if (!background || !background->sprite || m_choiceData->DisplayWidth < 0) return;
    base::Vec3 scale = background->GetNode()->LocalScale();
    // The scale is set outright and not multiplied, so repeated shows do not add up. A width of 3
    // over a sprite 2 units wide gives 1.5; the height stays as it was.
    scale.x = m_choiceData->DisplayWidth / background->sprite->WorldSize().x;
    background->GetNode()->SetLocalScale(scale);
}

void NodeChoiceEntityLogicBase::OnTriggerChoice(engine::Collider& other) {
    // Whatever is not the hero must leave here, before the next line, or it would use up the area
    // for him.
    if (!other.GetComponent<PlayerEntityLogic>() || !m_choiceData || m_choiceData->IsTriggered) return;
    // The set belongs to the run and is shared by all choice doors. If two doors have AreaIndex 4,
    // the first touched inserts 4 and goes on; for the second, insert reports false and nothing
    // happens.
    if (!RoleData().RunData.TriggerNodeAreaIndex.insert(m_choiceData->AreaIndex).second) return;
    // Set before the action, because a card door's OnHide reads it to tell whether the card has
    // been released already.
    m_choiceData->IsTriggered = true;
    ChoiceAction();
}

void NodeShopEntityLogic::ChoiceAction() {
    Get<BattleLogicManager>()->EnterShop(ChoiceEntityData() && ChoiceEntityData()->IsGuideStore);
}

// --- Card doors

engine::Node* NodeCardEntityLogic::ImageTrans() const {
    return _imgCardIcon ? _imgCardIcon->GetNode() : nullptr;
}

void NodeCardEntityLogic::OnInit(const base::Any& userData) {
    NodeChoiceEntityLogicBase::OnInit(userData);
    auto* canvas = GetComponentInChildren<engine::Canvas>();
    // Without a canvas the three references stay null, and the door still works as a trigger but
    // shows no card.
    if (!canvas) return;
    canvas->sortingOrder = RenderOrder::NodeText;
    _canvasGroup = canvas->GetComponent<engine::CanvasGroup>();
    _imgCardIcon = canvas->GetComponentInChildren<engine::Image>();
    _cardText = canvas->GetComponentInChildren<engine::Label>();
}

void NodeCardEntityLogic::OnShow(const base::Any& userData) {
    NodeChoiceEntityLogicBase::OnShow(userData);
    // This is the same object that the base class holds under its base type, so the IsTriggered
    // set there is seen here too.
    m_cardData = userData.Shared<NodeCardEntityData>();
    if (m_cardData) ShowByConfig();
}

void NodeCardEntityLogic::ShowByConfig() {
    const config::CardConfig* card = m_cardData->CardConfig;
    if (!card) return;
    if (_cardText) {
        constexpr float kPostRoom = 0.32f; // The name shrinks to fit between the posts.
        engine::Node& label = *_cardText->GetNode();
        // The room is in world units and the label's size in its own, hence the division. With a
        // DisplayWidth of 2.32 and a world scale of 0.01, the label becomes (2.32 - 0.32) / 0.01 =
        // 200 wide.
        label.SetSize({(m_cardData->DisplayWidth - kPostRoom) / label.WorldScale().x, label.Size().y});
        _cardText->SetText(card->Name);
    }
    ui::SetSpriteByName(_imgCardIcon, card->Icon);
}

// Runs at most once per show, after the area has been claimed. A door without a card only turns
// half transparent; otherwise the touch is announced first and the card released after it.
void NodeCardEntityLogic::ChoiceAction() {
    if (_canvasGroup) _canvasGroup->alpha = 0.5f;
    const config::CardConfig* card = m_cardData ? m_cardData->CardConfig : nullptr;
    if (!card) return;
    Get<shell::SoundManager>()->PlaySound(SoundId::Effect::PlayerCrossCardDoor);
    Entities().Effect->SpawnEffectByAssetName(EntityAsset::Effect::PickUp, Position(), 0.6f);
    GameEntry::Event()->Fire(CardTouchEvent::Create(Position(), card));
    GameEntry::Event()->Fire(CardReleaseEvent::Create(card->Id));
}

void NodeCardEntityLogic::OnHide(bool isShutdown, const base::Any& userData) {
    NodeChoiceEntityLogicBase::OnHide(isShutdown, userData);
    // Covers the doors that were passed by, including those whose area went to another door. A
    // chosen one has released its card in ChoiceAction. The exchange empties m_cardData, so a
    // second hide would release nothing.
    if (const auto data = std::exchange(m_cardData, nullptr); data && data->CardConfig && !data->IsTriggered)
        GameEntry::Event()->Fire(CardReleaseEvent::Create(data->CardConfig->Id));
    // The next show may bring another card, or none, so neither the old icon nor the dimming of a
    // chosen door may stay.
    if (_imgCardIcon) _imgCardIcon->sprite = nullptr;
    if (_canvasGroup) _canvasGroup->alpha = 1;
}

// --- The transformation door

void MoveDoorEntityLogic::OnInit(const base::Any& userData) {
    NodeEntityLogicBase::OnInit(userData);
    _onceTrigger = InitDoor({this, &MoveDoorEntityLogic::TriggerAction});
    // The animator is looked up only if the door has a trigger; without one, SetRender and the
    // event hookup are skipped as well.
    _skeletonAnimation = _onceTrigger ? GetComponentInChildren<engine::Animator>() : nullptr;
    if (_skeletonAnimation) _skeletonAnimation->EventFired.Add({this, &MoveDoorEntityLogic::OnHandleEvent});
}

void MoveDoorEntityLogic::OnShow(const base::Any& userData) {
    constexpr float kLegSeconds = 2;
    NodeEntityLogicBase::OnShow(userData);
    SetRender(); // At every show: a pooled door outlives the choice of hero.
    m_doorData = userData.Shared<MoveDoorEntityData>();
    if (m_doorData) AddBehaviour<MoveLoopBehaviour>(m_doorData->StartPos, m_doorData->EndPos, kLegSeconds);
}

void MoveDoorEntityLogic::OnHide(bool isShutdown, const base::Any& userData) {
    NodeEntityLogicBase::OnHide(isShutdown, userData);
    if (_onceTrigger) _onceTrigger->ResetTriggerState();
}

// Goes from the hero now worn to his config row and puts that row's Spine on the door. If any link
// is missing, the skeleton stays as it is.
void MoveDoorEntityLogic::SetRender() {
    auto* heroes = shell::DataUtil::GetServerData<playerdata::HeroServerData>();
    const auto worn = heroes ? heroes->CurWearHero() : nullptr;
    const config::HeroConfig* hero = worn ? heroes->GetHeroConfig(worn->hero_id) : nullptr;
    if (_skeletonAnimation && hero) shell::Util::SetSkeletonDataAsset(_skeletonAnimation, hero->Spine);
}

// Animation events have no effect on the door; their names only go to the debug log.
void MoveDoorEntityLogic::OnHandleEvent(const std::string& name) {
    startup::Logger::Debug("===========e = " + name);
}

void MoveDoorEntityLogic::TriggerAction() {
    Get<BattleLogicManager>()->PlayerTransformStart();
    // Hiding comes last, so that nothing here uses the door once it has been handed over.
    Entities().Node->HideNode(this);
}

// --- Walls

void NodeWallEntityLogic::OnInit(const base::Any& userData) {
    NodeEntityLogicBase::OnInit(userData);
    SetColliderLayer(Layer::Terrain());
    SetAllRenderOrder(RenderOrder::NodeWall);
}

void NodeWallEntityLogic::OnCollisionStay(engine::Collider& other) {
    const auto* player =
        other.GetNode()->Layer() == Layer::Player() ? other.GetComponent<PlayerEntityLogic>() : nullptr;
    // Pushes away from the wall's centre at every contact report. With the wall at x = 1, a hero
    // at 1.2 gets +50 and one at 0.8 gets -50; exactly at the centre he goes to the negative side.
    if (auto* move = player ? player->GetBehaviour<PlayerMoveBehaviour>() : nullptr)
        move->AddForce({player->Position().x > Position().x ? _forceX : -_forceX, 0});
}

} // namespace battle
