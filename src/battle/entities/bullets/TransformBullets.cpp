/*
 * Runs the two attacks of the transformed hero. The flame follows a shot point and hurts at
 * intervals until its time is up or the point is gone. The volley moves as one entity: each shot
 * pairs a box collider with a place in the drawn mesh, and a contact removes the shots that
 * touched before dealing their damage. That pairing rests on two lists that must keep the same
 * order and length.
 */
#include "battle/entities/bullets/TransformBullets.h"

#include "battle/entities/base/DamageBehaviours.h"
#include "battle/entities/base/LifeTimeBehaviours.h"
#include "battle/entities/base/MoveBehaviours.h"
#include "battle/entities/base/RenderBehaviours.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/rules/damage/AttackManager.h"
#include "battle/rules/data/BattleRoleData.h"
#include "config/content/HeroTables.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/constants/Layer.h"
#include "shell/registry/CustomGameEntry.h"

namespace battle {
namespace {

// With a little slack, as contacts have.
bool Touches(const engine::Collider& a, const engine::Collider& b) {
    // Only the first box grows, by 0.025 on each side: a gap of 0.02 still counts as touching, one
    // of 0.03 does not. Without this, a contact could be reported while the bounds fall just short
    // of overlapping, and no shot would be found for it.
    constexpr base::Vec2 kSlack{0.025f};
    const base::Rect bounds = a.Bounds();
    return base::Rect::FromCorners(bounds.Min() - kSlack, bounds.Max() + kSlack).Overlaps(b.Bounds());
}

} // namespace

std::shared_ptr<TransformBulletFollowEntityData> TransformBulletFollowEntityData::Create(std::string assetName) {
    return CreateCustomEntityData<TransformBulletFollowEntityData>(std::move(assetName));
}

void TransformBulletFollowEntityLogic::OnInit(const base::Any& userData) {
    BulletEntityLogic::OnInit(userData);
    InitEnemyCollector();
}

void TransformBulletFollowEntityLogic::OnShow(const base::Any& userData) {
    BulletEntityLogic::OnShow(userData);
    // Clears what an earlier showing may have left, so the flame does not follow before its
    // behaviours have run.
    _physicsStepCompleted = false;
    _bulletFollowEntityData = userData.Shared<TransformBulletFollowEntityData>();
    if (!_bulletFollowEntityData) return;
    ScreenLifeTimeBehaviourExt::AddScreenLifeTimeBehaviour(this);
    AddBulletDamageBehaviour();
    // The config holds thousandths; the cast comes before the division to keep the fraction, so
    // 2500 gives 2.5 and not 2.
    LifeTimeBehaviourExt::AddLifeTimeBehaviour(this,
                                               float(base::Deref(RoleData().PlayerTransformConfig).Duration) / 1000);
}

void TransformBulletFollowEntityLogic::AddBulletDamageBehaviour() {
    // The 0 sets no limit on hits, so DamageInterval alone paces the flame while it lasts.
    DamageBehaviourExt::AddDamageBehaviour(this, 0,
                                           base::Deref(_bulletFollowEntityData->PlayerTransformConfig).DamageInterval,
                                           base::Deref(_triggerCollector).Result(), BulletData->AttackInfoData);
}

void TransformBulletFollowEntityLogic::AfterBehaviours() {
    _physicsStepCompleted = true;
}

void TransformBulletFollowEntityLogic::LateUpdate() {
    // Reads and clears the flag in one step, so the flame moves at most once for each run of the
    // behaviours, and stays put in frames without one.
    if (!std::exchange(_physicsStepCompleted, false) || !_bulletFollowEntityData) return;
    const engine::Node* shotPoint = _bulletFollowEntityData->ShotPoint;
    // A flame with no shot point, or a hidden one, has nothing to stay on and ends before its
    // lifetime does.
    if (!shotPoint || !shotPoint->ActiveInHierarchy()) return Close();
    GetNode()->SetPosition(shotPoint->Position());
}

std::shared_ptr<TransformBulletGroupEntityData> TransformBulletGroupEntityData::Create(std::string assetName) {
    return CreateCustomEntityData<TransformBulletGroupEntityData>(std::move(assetName));
}

void TransformBulletGroupEntityLogic::OnInit(const base::Any& userData) {
    BulletEntityLogic::OnInit(userData);
    _allColliders = GetNode()->GetComponents<engine::BoxCollider>();
    m_renderer = GetComponentInChildren<engine::MultiSpriteRenderer>();
    GetNode()->SetLayer(shell::BusinessConstants::Layer::BulletPlayer());
}

void TransformBulletGroupEntityLogic::OnShow(const base::Any& userData) {
    BulletEntityLogic::OnShow(userData);
    ScreenLifeTimeBehaviourExt::AddScreenLifeTimeBehaviour(this);
    MoveBehaviourExt::AddMoveBehaviour(this, {0, 1, 0}, base::Deref(RoleData().PlayerTransformConfig).BulletSpeed);
    const auto render = AddBehaviour<MultiRenderBehaviour>(base::Deref(m_renderer).sprite, m_renderer);

    const auto data = userData.Shared<TransformBulletGroupEntityData>();
    const std::size_t shots = data ? data->BulletPositions.size() : 0;
    _validColliderList.clear();
    for (std::size_t i = 0; i < _allColliders.size(); ++i) {
        // Hits switch colliders off, so each showing has to switch them on again. With 5 colliders
        // and 3 positions, the first 3 are on and the last 2 off; with no data all are off.
        _allColliders[i]->SetEnabled(i < shots);
        if (i >= shots) continue;
        // Takes the entity's position from the shot's world position: a shot at x 12 on an entity
        // at x 10 gets 2. The collider and the drawn place receive the same value, so what is seen
        // is what hits.
        _allColliders[i]->offset = render->PositionList.emplace_back(data->BulletPositions[i] - Position());
        _validColliderList.push_back(_allColliders[i]);
    }
    render->UpdateMesh();
}

void TransformBulletGroupEntityLogic::OnTriggerEnter(engine::Collider& other) {
    auto* enemy = other.GetComponent<EnemyEntityLogic>();
    auto* render = GetBehaviour<MultiRenderBehaviour>();
    if (!enemy || !render || !BulletData) return;

    int hits = 0;
    // One contact can cover several shots. Going backwards, an erase shifts only entries already
    // checked, and erasing the same index from both lists keeps each collider matched to its
    // place.
    for (auto i = std::ssize(_validColliderList); i-- > 0;) {
        if (!Touches(*_validColliderList[i], other)) continue;
        _validColliderList[i]->SetEnabled(false);
        _validColliderList.erase(_validColliderList.begin() + i);
        render->PositionList.erase(render->PositionList.begin() + i);
        ++hits;
    }
    render->UpdateMesh();
    // Damage waits until the lists and the mesh agree again, so nothing the attack sets off finds
    // them half changed. Three shots that touched give three attacks.
    while (hits-- > 0)
        shell::CustomGameEntry::Get<AttackManager>()->Attack(BulletData->AttackInfoData, enemy);
    // The volley ends with its last shot; until then the rest fly on.
    if (_validColliderList.empty()) Close();
}

} // namespace battle
