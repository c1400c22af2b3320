/*
 * Builds an enemy anew at each show and passes on to its modules what happens to it. OnInit finds
 * the parts of the template; OnShow takes the data, adds the modules, lets them find one another
 * and last of all starts the state machine. States and animation events call the small methods at
 * the end, which hand the news on through Broadcast. OnDie removes the machine but keeps the
 * modules, so that a death can play out; OnHide releases them and drops the data.
 */
#include "battle/entities/enemy/EnemyEntityLogic.h"

#include "battle/entities/base/ColdDownBehaviours.h"
#include "battle/entities/base/Collectors.h"
#include "battle/entities/base/DamageBehaviours.h"
#include "battle/entities/base/FsmBehaviour.h"
#include "battle/entities/base/RenderBehaviours.h"
#include "battle/entities/base/Triggers.h"
#include "battle/entities/enemy/EnemyStates.h"
#include "battle/entities/enemy/ReactionModules.h"
#include "battle/entities/managers/EffectManager.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/data/Attributes.h"
#include "battle/rules/events/BattleEvents.h"
#include "config/content/EnemyTables.h"
#include "config/loading/GameTables.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/Layer.h"

namespace battle {

using namespace shell::BusinessConstants;

std::shared_ptr<EnemyEntityData> EnemyEntityData::Create(std::string assetName, const config::EnemyConfig* config,
                                                         int entityType) {
    auto data = CreateCustomEntityData<EnemyEntityData>(std::move(assetName), entityType);
    data->EnemyCfg = config;
    data->EnemyLogic = config::Tb().TbEnemyLogic->GetOrDefault(base::Deref(config).LogicId);
    data->OriginAttrDict = config->AttributeDict;
    // Without a logic row the enemy's own attributes stand alone. With one, the two are summed
    // name by name: 10 in the enemy's row and 5 in the logic row give 15, and a name found only in
    // the logic row is added.
    if (data->EnemyLogic)
        for (const auto& [name, value] : data->EnemyLogic->AttributeDict)
            data->OriginAttrDict[name] += value;
    // A separate copy, so a change to AttrDict leaves the starting values in OriginAttrDict as
    // they were.
    data->AttrDict = data->OriginAttrDict;
    return data;
}

void EnemyEntityData::Clear() {
    CharacterEntityDataBase::Clear();
    EnemyCfg = nullptr;
    EnemyLogic = nullptr;
}

bool EnemyEntityLogic::IsPlayingAttack() const {
    // No animator, or an animator without a current clip, counts as not attacking.
    const engine::AnimationClip* clip = m_animator ? m_animator->CurrentClip() : nullptr;
    return clip && clip->name == AnimatorStateName::Attack;
}

base::Vec3 EnemyEntityLogic::Center() const {
    return _collider ? base::Vec3(_collider->WorldShape().center, Position().z) : Position();
}

void EnemyEntityLogic::OnInit(const base::Any& userData) {
    CharacterEntityLogicBase::OnInit(userData);
    m_shadow = GetNode()->Find(EntityName::Shadow);
    if (m_shadow) _shadowSpriteRenderer = m_shadow->GetComponent<engine::SpriteRenderer>();

    SetColliderLayer(Layer::Enemy());
    _collider = GetComponent<engine::Collider>();
    _enemyColliders = GetColliders();
    _triggerCollector = TriggerCollector::Init<PlayerEntityLogic>(GetNode(), Layer::Enemy());

    m_animator = GetComponentInChildren<engine::Animator>();
    if (m_animator) {
        // The trigger must sit on the node that carries the animator, which may be a child of this
        // one. Subscribing here and not in OnShow keeps a reused enemy from hearing each event
        // twice.
        auto* trigger = m_animator->GetNode()->GetOrAddComponent<AnimationEventTrigger>();
        trigger->OnDamage.Add({this, &EnemyEntityLogic::OnAnimationEventDamage});
        trigger->OnEffect.Add({this, &EnemyEntityLogic::OnAnimationEventEffect});
    }
    if (const engine::Node* body = GetNode()->Find(EntityName::Enemy)) {
        m_body = body->GetComponent<engine::SpriteRenderer>();
        if (!m_body) m_body = body->GetComponent<engine::Animator>();
    }
}

void EnemyEntityLogic::OnShow(const base::Any& userData) {
    CharacterEntityLogicBase::OnShow(userData);
    // OnDie switches the colliders off, so an enemy that is shown again must get them back.
    SetCollidersState(&_enemyColliders, true);
    m_enemyData = userData.Shared<EnemyEntityData>();
    if (!m_enemyData) return;

    InitRenderers();
    InitContactDamage();
    InitModules();
    // Both hooks wait until InitModules is done, so a module can find the others whatever the
    // order they were added in. The machine starts after them, because states look up modules in
    // their own OnInit and may announce a step as soon as they are entered.
    Broadcast(&ModuleBase::OnLoadModuleDependency);
    Broadcast(&ModuleBase::OnEnemyShow);
    StartStates();
}

void EnemyEntityLogic::InitRenderers() {
    if (_shadowSpriteRenderer) _shadowSpriteRenderer->sortingOrder = m_enemyData->RenderOrder();
    if (!m_body) return;
    m_body->sortingOrder = m_enemyData->RenderOrder() + 1;
    ShaderBehaviourExt::AddShaderBehaviour(this, m_body);
    AddModule<HurtShaderModule>();
}

void EnemyEntityLogic::InitContactDamage() {
    // An enemy without this attribute deals no contact damage. The amount is read once per show,
    // so a later change to AttrDict does not reach the attack built here.
    const std::optional<float> attack = FindAttribute(m_enemyData->AttrDict, AttrName::CollisionAttack);
    if (!attack || !_triggerCollector) return;
    AttackInfo info(Truncate(*attack));
    info.RangeType = EAttackRangeType::Near;
    DamageBehaviourExt::AddDamageBehaviour(this, 0, AttributeOf(m_enemyData->AttrDict, AttrName::CollisionColdDown),
                                           _triggerCollector->Result(), info);
}

void EnemyEntityLogic::StartStates() {
    if (_enemyStateList.empty()) return;
    const auto machine = AddBehaviour<FsmBehaviour>();
    machine->Init<EnemyEntityLogic>({_enemyStateList.begin(), _enemyStateList.end()});
    // Taken by reference because typeid then gives the concrete class of the state, which is what
    // the machine is started with; typeid of the pointer would give the pointer's type.
    const EnemyStateBase& startState = *_enemyStateList.front();
    machine->Start(typeid(startState));
}

void EnemyEntityLogic::OnHide(bool isShutdown, const base::Any& userData) {
    CharacterEntityLogicBase::OnHide(isShutdown, userData);
    // The list is emptied before the first release, so a Broadcast still running finds no further
    // module. Modules hold plain pointers to this enemy and its data, and some still use them
    // while they are cleared, so they go before m_enemyData does.
    for (const auto& module : std::exchange(_modules, {}))
        base::Release(module);
    _enemyStateList.clear();
    StateAfterIdle = StateOfFixedAttackTarget = std::nullopt;
    m_enemyData = nullptr;
}

void EnemyEntityLogic::OnHpChange(int newHp, int oldHp) {
    CharacterEntityLogicBase::OnHpChange(newHp, oldHp);
    // A fall from 100 to 70 is sent as -30. Healing does not reach this hook.
    if (newHp < oldHp) Broadcast(&ModuleBase::OnEnemyHurt, newHp - oldHp);
}

void EnemyEntityLogic::OnHeal(int /*deltaHp*/) {
    Entities().Effect->SpawnEffectByAssetName(EntityAsset::Effect::MonsterHpUp, base::Vec3(0), 0.5f, 1, Id());
}

void EnemyEntityLogic::OnDie() {
    // Modules hear of the death while the machine and the colliders are still in place. The data
    // must outlast this call, since the event below reads its SubType.
    Broadcast(&ModuleBase::OnEnemyDie);
    RemoveBehaviour<FsmBehaviour>();
    DisableCollider();
    startup::GameEntry::Event()->Fire(EnemyDieStatisticsEvent::Create(Id(), base::Deref(CharacterData()).SubType));
}

void EnemyEntityLogic::SetFreezeState(bool isFreeze) {
    // Contact damage and cooldown behaviours pause together; the state machine is not touched
    // here.
    SetEnableBehaviour<DamageBehaviour>(!isFreeze);
    SetEnableBehaviour<ColdDownBehaviour>(!isFreeze);
}

// OnCreate runs before the module joins the list, so GetModule finds neither it nor those added
// later; such searches belong in OnLoadModuleDependency. The list owns the module, and the
// returned pointer is good until OnHide.
ModuleBase* EnemyEntityLogic::AddModule(std::shared_ptr<ModuleBase> module) {
    module->OnCreate(this, m_enemyData.get());
    return _modules.emplace_back(std::move(module)).get();
}

// A module may hide the enemy, which empties the list under the walk.
template <class... Args>
void EnemyEntityLogic::Broadcast(void (ModuleBase::*hook)(Args...), Args... args) {
    // The size is read again at each step, so the walk ends once OnHide has emptied the list, and
    // a module added by a hook is still reached.
    for (std::size_t i = 0; i < _modules.size(); ++i) {
        // This copy keeps the module's object alive until its hook returns, even if the hook leads
        // to its release.
        const std::shared_ptr<ModuleBase> module = _modules[i];
        (*module.*hook)(args...);
    }
}

void EnemyEntityLogic::PreWarm() {
    Broadcast(&ModuleBase::OnEnemyPreWarm);
}

void EnemyEntityLogic::InstantAttack() {
    Broadcast(&ModuleBase::OnEnemyInstantAttack);
}

void EnemyEntityLogic::EnterPrecast() {
    Broadcast(&ModuleBase::OnEnterPrecast);
}

void EnemyEntityLogic::LeavePrecast() {
    Broadcast(&ModuleBase::OnLeavePrecast);
}

void EnemyEntityLogic::EnterContinuousAttack() {
    Broadcast(&ModuleBase::OnEnterContinuousAttack);
}

void EnemyEntityLogic::LeaveContinuousAttack() {
    Broadcast(&ModuleBase::OnLeaveContinuousAttack);
}

void EnemyEntityLogic::EnterColdDown() {
    Broadcast(&ModuleBase::OnEnemyEnterColdDown);
}

void EnemyEntityLogic::MoveStart() {
    Broadcast(&ModuleBase::OnMoveStart);
}

void EnemyEntityLogic::MoveEnd() {
    Broadcast(&ModuleBase::OnMoveEnd);
}

void EnemyEntityLogic::OnSetTarget() {
    Broadcast(&ModuleBase::OnSetTarget);
}

// The subscription outlasts a single show. While the enemy is hidden the module list is empty, so
// an event then does nothing.
void EnemyEntityLogic::OnAnimationEventDamage() {
    Broadcast(&ModuleBase::OnAnimationEventDamage);
}

void EnemyEntityLogic::OnAnimationEventEffect() {
    Broadcast(&ModuleBase::OnAnimationEventEffect);
}

} // namespace battle
