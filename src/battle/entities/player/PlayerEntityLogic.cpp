// The hero's life: showing, running, healing, dying and coming back. His strikes are in PlayerStrikes.cpp.
#include "battle/entities/player/PlayerEntityLogic.h"

#include "battle/entities/base/ColdDownBehaviours.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EffectManager.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/player/PlayerBehaviours.h"
#include "battle/entities/player/PlayerSkinHelper.h"
#include "battle/entities/player/PlayerStates.h"
#include "battle/rules/damage/AttackManager.h"
#include "battle/rules/data/Attributes.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/events/BattleEvents.h"
#include "battle/rules/text/FloatTextManager2.h"
#include "engine/tween/Tween.h"
#include "framework/event/EventComponent.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/AttrName.h"
#include "shell/constants/Layer.h"
#include "shell/registry/CustomGameEntry.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using shell::CustomGameEntry::Get;

int ShareOfHealth(const PlayerEntityData& data, const char* name) {
    return Truncate(AttributeOf(data.AttrDict, name) * static_cast<float>(data.MaxHealth.Value()));
}

// `First` is both the first entry of the list and the state that starts. A state that another one
// changes to must be in the same list, PlayerDead included, because the changes name their target
// by type.
template <class First, class... Others>
void StartStates(PlayerEntityLogic& player) {
    const auto machine = player.AddBehaviour<FsmBehaviour>();
    machine->Init<PlayerEntityLogic>({base::Acquire<First>(), base::Acquire<Others>()...});
    machine->Start<First>();
}

} // namespace

std::shared_ptr<PlayerEntityData> PlayerEntityData::Create(std::string assetName, int entityType) {
    return CreateCustomEntityData<PlayerEntityData>(std::move(assetName), entityType);
}

// Finds what belongs to the template and stays the same from one showing to the next. What depends
// on the run waits for OnShow.
void PlayerEntityLogic::OnInit(const base::Any& userData) {
    CharacterEntityLogicBase::OnInit(userData);
    _rigidbody = GetComponent<engine::Body>();
    InitSkin();
    InitAttackRange();
    SetColliderLayer(Layer::Player());
    // The first collider on his own node that is not a trigger counts as his body, and Center() is
    // measured from it.
    for (engine::Collider* collider : GetNode()->GetComponents<engine::Collider>())
        if (!collider->isTrigger && !_bodyCollider) _bodyCollider = collider;
}

void PlayerEntityLogic::InitSkin() {
    if (engine::Node* skin = GetNode()->Find("player_skin")) _skin = skin->GetOrAddComponent<PlayerSkinHelper>();
}

// The two circles are only a way to draw the melee areas in the template.
void PlayerEntityLogic::InitAttackRange() {
    engine::Node* range = GetNode()->Find("attack_range");
    const auto circles =
        range ? range->GetComponents<engine::CircleCollider>() : std::vector<engine::CircleCollider*>();
    // Exactly two circles are expected, the small one first: strikes 1 and 2 use it, strike 3 uses
    // the big one. With any other number the two areas keep the values they had. The node is
    // switched off once it has been read, so that its circles take no part in collisions.
    if (circles.size() != 2) return;
    _attackStateData.MeleeCircleSmall = {circles[0]->offset, circles[0]->radius};
    _attackStateData.MeleeCircleBig = {circles[1]->offset, circles[1]->radius};
    range->SetActive(false);
}

void PlayerEntityLogic::OnShow(const base::Any& userData) {
    CharacterEntityLogicBase::OnShow(userData);
    m_playerData = userData.Shared<PlayerEntityData>();
    // InitHotAndShield and StartMoving use the data and the body without a test of their own, so
    // without either he gets no behaviours and no states here.
    if (!m_playerData || !_rigidbody) return;
    InitHotAndShield();
    InitFirstAid();
    SetWaveAssetName();
    RefreshAttribute();
    // Comes last, and is not awaited: the wave's name and the blade's attributes must be set
    // before a state can strike with them.
    DressAndStart(Showing());
}

// The states start after the dressing, since the first of them plays a clip on entry and the
// skin's load switches the animator off meanwhile. Without a skin they start at once.
base::Task<> PlayerEntityLogic::DressAndStart(base::Owner showing) {
    if (_skin) co_await _skin->Init(showing, RoleData().SkinAvatarConfig, RoleData().BladeAvatarConfig);
    InitBehaviour();
}

// A null `roleData` stands for the run's own. Movement is set up before the states start, and a
// mode other than the two below gets no state machine.
void PlayerEntityLogic::InitBehaviour(const BattleRoleData* roleData) {
    const EPlayMode mode = base::Deref(m_playerData).PlayMode;
    StartMoving(roleData ? *roleData : RoleData());
    if (mode == EPlayMode::Run)
        StartStates<PlayerMove, PlayerMeleeAttack1, PlayerMeleeAttack2, PlayerMeleeAttack3, PlayerDead>(*this);
    if (mode == EPlayMode::TowerDefence)
        StartStates<PlayerIdle, PlayerRemoteAttack1, PlayerRemoteAttack2, PlayerRemoteAttack3, PlayerDead>(*this);
}

// Also called on a revive, because OnDie takes the marching and sound behaviours away. In tower
// defence the body is frozen and no behaviour is added.
void PlayerEntityLogic::StartMoving(const BattleRoleData& roleData) {
    _rigidbody->frozen = m_playerData->PlayMode == EPlayMode::TowerDefence;
    if (m_playerData->PlayMode != EPlayMode::Run) return;
    AddBehaviour<PlayerMoveBehaviour>(roleData.PlayerHorizontalSpeed.Value(), roleData.PlayerVerticalSpeed.Value());
    AddBehaviour<PlayerMarchingEventBehaviour>();
    AddBehaviour<PlayerMoveSoundBehaviour>();
}

// The instance is pooled, and the next run must find nothing of this one.
void PlayerEntityLogic::OnHide(bool isShutdown, const base::Any& userData) {
    CharacterEntityLogicBase::OnHide(isShutdown, userData);
    // A dash still under way would go on moving the pooled node.
    engine::Tween::KillAllOf(GetNode());
    _colliderEnemy.clear();
    isPauseMove = false;
    // This count runs on through his rests, unlike AttackCountForCombo, which PlayerRestState
    // clears on entry.
    _attackStateData.AttackCountForWave = 0;
    if (_rigidbody) _rigidbody->velocity = {0, 0};
    // A transformation may still be hiding him when the run ends.
    SetSkinState(true);
}

PlayerSkinHelper* PlayerEntityLogic::Skin() const {
    return _skin;
}

void PlayerEntityLogic::SetSkinState(bool visible) {
    if (_skin) visible ? _skin->EnableSkin() : _skin->DisableSkin();
}

// Without a body collider the node's own position stands in.
base::Vec3 PlayerEntityLogic::Center() const {
    return _bodyCollider ? base::Vec3(_bodyCollider->Bounds().Center(), 0) : Position();
}

// Steering is off meanwhile, as it would pull against the tween. The callback is bound to the
// present showing, so that it cannot switch steering on in a later one.
void PlayerEntityLogic::DashTo(base::Vec3 position, float duration) {
    SetEnableBehaviour<PlayerMoveBehaviour>(false);
    engine::Tween::Move(GetNode(), position, duration)
        .SetEase(engine::Ease::Linear)
        .OnComplete({Showing(), [this] { SetEnableBehaviour<PlayerMoveBehaviour>(true); }});
}

void PlayerEntityLogic::OnTriggerEnter(engine::Collider& other) {
    const auto* enemy = other.GetComponent<EnemyEntityLogic>();
    // An enemy is listed once, even if several of its colliders touch him.
    if (enemy && std::ranges::count(_colliderEnemy, enemy) == 0) _colliderEnemy.push_back(enemy);
}

void PlayerEntityLogic::OnTriggerExit(engine::Collider& other) {
    // For anything but an enemy the lookup gives null, which is never in the list, so nothing is
    // erased.
    std::erase(_colliderEnemy, other.GetComponent<EnemyEntityLogic>());
}

// Each amount is a flat part plus a share of the maximum health: a flat 5 and 0.25 of 100 make 30
// a tick. Both are worked out once and copied into the callback, so a later change of the maximum
// health does not alter them. If neither is above zero, no timer is added.
void PlayerEntityLogic::InitHotAndShield() {
    const PlayerEntityData& data = *m_playerData;
    const int hot = base::WrappingAdd(IntAttributeOf(data.AttrDict, AttrName::HotByRound),
                                      ShareOfHealth(data, AttrName::HotPercentByRound));
    const int shield = base::WrappingAdd(IntAttributeOf(data.AttrDict, AttrName::ShieldByRound),
                                         ShareOfHealth(data, AttrName::ShieldPercentByRound));
    if (hot <= 0 && shield <= 0) return;
    ColdDownBehaviourExt::AddColdDownBehaviour(this, &_hotAndShieldInterval, [this, hot, shield] {
        if (hot > 0) Get<AttackManager>()->CureCharacter(this, hot);
        if (shield > 0) Get<AttackManager>()->AddShield(this, shield);
    });
}

void PlayerEntityLogic::InitFirstAid() {
    _firstAidTimesLeft = IntAttributeOf(m_playerData->AttrDict, AttrName::FirstAid);
    // His health is watched only if his gear grants at least one use.
    if (_firstAidTimesLeft > 0) m_playerData->CurHp.Register(this, &PlayerEntityLogic::TriggerFirstAid);
}

void PlayerEntityLogic::TriggerFirstAid(int hp) {
    const float share = static_cast<float>(hp) / static_cast<float>(m_playerData->MaxHealth.Value());
    // Health of 0 is left to dying. A share equal to the trigger counts as low enough; only one
    // above it is turned away.
    if (hp <= 0 || share > Equipment::Armor::FirstAidTriggerPercent) return;
    // The use is taken off before the cure, which raises the health being watched and so could
    // bring control back here. With 1 use left the count drops to 0 and the watch ends.
    if (--_firstAidTimesLeft <= 0) m_playerData->CurHp.Unregister(this, &PlayerEntityLogic::TriggerFirstAid);
    Get<AttackManager>()->CureCharacter(this, ShareOfHealth(*m_playerData, AttrName::FirstAidPercent));
    Get<FloatTextManager2>()->CreatFloatTextInWorld(TextStyleLibrary::Heal, "Aid", {0, -1, 0}, GetNode());
}

// The glow lasts as long as its clip: nobody keeps its id, so an endless one would pile up on the hero with every tick
// of regeneration.
void PlayerEntityLogic::OnHeal(int deltaHp) {
    CharacterEntityLogicBase::OnHeal(deltaHp);
    Entities().Effect->SpawnEffectByAssetId(EntityAssetId::PlayerHpUp, {}, EffectLifeTimeType::ReadFromAnimator, 1,
                                            Id());
}

void PlayerEntityLogic::OnDie() {
    CharacterEntityLogicBase::OnDie();
    CharacterData()->CurHp.Unregister(this, &PlayerEntityLogic::TriggerFirstAid);
    RemoveBehaviour<PlayerMarchingEventBehaviour>();
    RemoveBehaviour<PlayerMoveSoundBehaviour>();
    // Takes the timer of regeneration and shield with it, so that no tick heals a dead hero.
    RemoveBehaviour<ColdDownBehaviour>();
    isPauseMove = true;
    // Fired last, so that a listener finds him already stopped.
    startup::GameEntry::Event()->Fire(PlayerDieEvent::Create());
}

// Regeneration, the shield and first aid stay off for the rest of the run.
void PlayerEntityLogic::RebirthPlayer() {
    isPauseMove = false;
    // PlayerDead watches this flag and goes back to rest once it is false. StartMoving then
    // restores the behaviours that OnDie removed.
    base::Deref(m_playerData).IsDie = false;
    StartMoving(RoleData());
    m_playerData->CurHp.SetValue(m_playerData->MaxHealth.Value());
}

} // namespace battle
