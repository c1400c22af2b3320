/*
 * Runs the form that stands in for the hero during a transformation: it plays a ready clip,
 * attacks for a set time, then closes and reports the end. OnShow reads the hero row and builds
 * the states from its clip names, so the row must be set before anything else there. Shots start
 * in two ways, from an event in the animation or on entering the attack state, depending on the
 * hero type. TransAttack keeps its clock in the entity, and OnHide sets it back for the next
 * showing.
 */
#include "battle/entities/player/PlayerTransformEntityLogic.h"

#include "battle/entities/bullets/TransformBullets.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerBulletManager.h"
#include "battle/rules/data/Attributes.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/flow/BattleLogicManager.h"
#include "battle/rules/flow/CameraManager.h"
#include "config/content/HeroTables.h"
#include "engine/animation/Animator.h"
#include "shell/constants/AttrName.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using framework::EntityLogicType;
using shell::CustomGameEntry::Get;

// The camera is told to return this long before the attack ends.
constexpr int kCameraReturnMilliseconds = 800;

} // namespace

int PlayerTransformEntityLogic::AttackDuration() const {
    return base::Deref(_transformConfig).Duration;
}

// In milliseconds, like AttackTimer: a duration of 5000 gives 4200. A duration below 800 gives a
// negative time, so the camera is sent back in the first update of the attack.
float PlayerTransformEntityLogic::CameraReturnTime() const {
    return static_cast<float>(AttackDuration() - kCameraReturnMilliseconds);
}

engine::Animator& PlayerTransformEntityLogic::Skeleton() const {
    return *m_skeleton;
}

// -1 means that no clip is playing, which cannot be taken for a clip that has just begun at 0.
float PlayerTransformEntityLogic::AnimProgress() const {
    return m_skeleton && m_skeleton->CurrentClip() ? m_skeleton->NormalizedTime() : -1;
}

void PlayerTransformEntityLogic::OnInit(const base::Any& userData) {
    CustomEntityLogicBase::OnInit(userData);
    SetSortingGroup(RenderOrder::Player);
    for (const engine::BoneFollower* muzzle : GetComponentsInChildren<engine::BoneFollower>())
        _firePoints.emplace_back(muzzle->GetNode());
    m_skeleton = GetComponentInChildren<engine::Animator>();
    // Bound here and not in OnShow, where each showing of the same instance would add the handler
    // once more.
    m_skeleton->EventFired.Add({this, &PlayerTransformEntityLogic::HandleEvent});
}

void PlayerTransformEntityLogic::OnShow(const base::Any& userData) {
    CustomEntityLogicBase::OnShow(userData);
    _transformConfig = RoleData().PlayerTransformConfig;
    const config::HeroConfig& hero = base::Deref(_transformConfig);
    // Without a bullet the form still appears and runs its full time; both ways of firing return
    // early on the empty name.
    _bulletAssetName = EntityManagerUtil::AssetNameOrEmpty(hero.BulletEntityId);
    if (_bulletAssetName.empty())
        startup::Logger::Error(fmt::format("Hero {} has no bullet, and will not fire.", hero.Id));
    _attackInfo = SetAttackInfo();

    // The states are made anew for each showing, because their clips come from the hero row.
    const auto machine = AddBehaviour<FsmBehaviour>();
    machine->Init<PlayerTransformEntityLogic>(
        {std::make_shared<TransReady>(hero.ReadyAnim),
         std::make_shared<TransAttack>(hero.AttactAnim, base::Action<>(this, &PlayerTransformEntityLogic::FireOnce)),
         std::make_shared<TransDead>(hero.DeadAnim)});
    machine->Start<TransReady>();
}

void PlayerTransformEntityLogic::OnHide(bool isShutdown, const base::Any& userData) {
    CustomEntityLogicBase::OnHide(isShutdown, userData);
    m_skeleton->Stop();
    AttackTimer = 0;
    HadReturnCameraView = false;
}

AttackInfo PlayerTransformEntityLogic::SetAttackInfo() const {
    // The ratio never falls below 1, so the form hits at least as hard as the blade's attack
    // value: an attack of 50 gives 75 at 1.5, and still 50 at 0.8. It is worked out once per
    // showing.
    const float ratio = std::max(base::ValueOr(RoleData().OutsideTransform, _transformConfig->Id), 1.0f);
    AttackInfo info(Truncate(ratio * AttributeOf(RoleData().BladeNormalizedAttr, AttrName::Attack)));
    info.RangeType = EAttackRangeType::Other;
    return info;
}

void PlayerTransformEntityLogic::HandleEvent(const std::string& name) {
    // The handler stays bound between showings, so the row may not be there yet. This hero fires
    // each time his clip raises the event, and FireOnce does nothing for him.
    if (name != "shot" || !_transformConfig || _transformConfig->HeroType != HeroType::Cowboy) return;
    FireBullet();
    Get<CameraManager>()->ShakeHeavy();
}

// Called as TransAttack begins, and so once per showing.
void PlayerTransformEntityLogic::FireOnce() {
    if (_transformConfig->HeroType == HeroType::Chicken) FireFlameBullet();
}

void PlayerTransformEntityLogic::FireBullet() {
    if (_bulletAssetName.empty()) return;
    const auto data = TransformBulletGroupEntityData::Create(_bulletAssetName);
    // One group entity carries the positions of all muzzles, as they are at the moment of the
    // shot.
    for (const engine::Node* muzzle : _firePoints)
        data->BulletPositions.push_back(muzzle->Position());
    data->AttackInfoData = _attackInfo;
    data->Position = Position();
    Entities().PlayerBullet->SpawnSimpleBullet(data, EntityLogicType::Of<TransformBulletGroupEntityLogic>());
}

void PlayerTransformEntityLogic::FireFlameBullet() {
    if (_bulletAssetName.empty()) return;
    const auto data = TransformBulletFollowEntityData::Create(_bulletAssetName);
    data->AttackInfoData = _attackInfo;
    data->Position = Position();
    // Hands over the node itself with the present showing, not a fixed point, so the flame can
    // keep to the form while it lasts.
    data->ShotPoint = {GetNode(), Showing()};
    data->PlayerTransformConfig = _transformConfig;
    Entities().PlayerBullet->SpawnSimpleBullet(data, EntityLogicType::Of<TransformBulletFollowEntityLogic>());
}

// The clip starts before the action, so FireOnce runs with the attack clip already set.
void TransBase::OnEnter(TransFsm& fsm) {
    fsm.Owner()->Skeleton().Play(AnimationName, IsLoop);
    _onStartAction();
}

void TransReady::OnUpdate(TransFsm& fsm, float, float) {
    if (fsm.Owner()->AnimProgress() >= 1) fsm.ChangeState<TransAttack>();
}

// The clip loops because the attack lasts for the configured duration, whatever the length of the
// clip.
TransAttack::TransAttack(std::string animationName, base::Action<> onStart)
    : TransBase(std::move(animationName), true) {
    _onStartAction = std::move(onStart);
}

void TransAttack::OnUpdate(TransFsm& fsm, float elapseSeconds, float) {
    PlayerTransformEntityLogic& form = *fsm.Owner();
    form.AttackTimer += base::ToInt(elapseSeconds * 1000);
    // The exchange is reached only once the time has come, so the camera is sent back a single
    // time. This stands before the test for the end, so one long frame can still do both in order.
    if (form.CameraReturnTime() < static_cast<float>(form.AttackTimer) &&
        !std::exchange(form.HadReturnCameraView, true))
        Get<BattleLogicManager>()->PlayerTransformReadyEnd(kCameraReturnMilliseconds / 1000.0f);
    // Strictly later than the duration: at exactly 5000 of 5000 the attack goes on for one more
    // update.
    if (form.AttackTimer <= form.AttackDuration()) return;
    form.Close();
    Get<BattleLogicManager>()->PlayerTransformEnd();
}

} // namespace battle
