/*
 * Turns config rows into enemies and keeps the list that the target queries read. An id waits in
 * _spawningEntityId from SpawnEnemy until OnEntitySpawned, which adds the shown enemy to
 * _entityList and restores the order by height. GatherEnemiesInRange, GetCameraViewFrontEnemy and
 * OnPlayerMarching lean on that order to stop early. Entries can turn null when an enemy is hidden
 * elsewhere, so the loops check for that or sweep them out first. The position queries share
 * _enemyInRange, and each call overwrites what the last one gathered.
 */
#include "battle/entities/managers/EnemyManager.h"

#include "base/Random.h"
#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/rules/damage/BuffManager.h"
#include "battle/rules/damage/Calculators.h"
#include "battle/rules/data/SpawnObject.h"
#include "battle/rules/data/WeaponBase.h"
#include "battle/rules/flow/CameraManager.h"
#include "config/content/EnemyTables.h"
#include "config/content/ProgressTables.h"
#include "config/loading/GameTables.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/Layer.h"
#include "shell/registry/CustomGameEntry.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using shell::CustomGameEntry::Get;

// The key that orders positions by their distance from `origin`.
auto SquaredDistanceFrom(base::Vec3 origin) {
    // Leaves out the square root, as squares compare in the same order; GatherEnemiesInRange tests
    // against range * range to match.
    return [origin](base::Vec3 position) { return glm::dot(position - origin, position - origin); };
}

bool IsRowFree(float y) {
    // One slot is enough, since it only matters whether anything overlaps, not how many.
    engine::Collider* found[1];
    return engine::Physics::OverlapBox({0, y + 0.45f}, {SpawnGrid::WorldWidth, 0.81f}, 0, Layer::SceneItemLayerMask(),
                                       found) == 0;
}

} // namespace

void EnemyManager::Spawn(const std::shared_ptr<SpawnObject>& spawnObject) {
    const auto* detail = base::Deref(spawnObject).DetailAs<SpawnEnemyDetail>();
    if (!detail) return;
    std::span<const int> buffs;
    // ChallengeId 0 means no challenge. The span views the table's own list without copying it,
    // and stays empty when there is no challenge or no row for it.
    if (detail->ChallengeId != 0)
        if (const auto* challenge = config::Tb().TbChapterChallenge->GetOrDefault(detail->ChallengeId))
            buffs = challenge->MonsterBuffs;
    SpawnEnemy(detail->EnemyId, {spawnObject->PositionX, spawnObject->PositionY, 0}, detail->Status,
               RenderOrder::EnemyShadow, buffs);
}

int EnemyManager::SpawnEnemy(int enemyId, base::Vec3 position, config::EnemyStatus status, int renderOrder,
                             std::span<const int> buffs) {
    const config::EnemyConfig* row = config::Tb().TbEnemy->GetOrDefault(enemyId);
    if (!row) {
        startup::Logger::Error(base::Format("Enemy表中不存在id:{0}，无法生成Enemy", enemyId));
        return 0;
    }
    const config::EnemyLogicConfig* logic = config::Tb().TbEnemyLogic->GetOrDefault(row->LogicId);
    if (!logic) return 0;
    const std::string* asset = EntityManagerUtil::AssetNameOf(logic->EntityId);
    if (!asset) {
        startup::Logger::Error(base::Format("Entity表中不存在id:{0}，无法生成Enemy", logic->EntityId));
        return 0;
    }

    const auto data = EnemyEntityData::Create(*asset, row, EntityType::Enemy);
    data->SubType = static_cast<int>(status);
    data->SetRenderOrder(renderOrder);
    // Buffs have to be on the data before UpdateAttribute and ApplyDataFromAttrDict, which run
    // once here, and all of this comes before ShowEntity is given the data.
    for (const int buffId : buffs)
        Get<BuffManager>()->AddBuffToCharacterData(*data, buffId);
    CharacterCalculator::UpdateAttribute(*data);
    data->ApplyDataFromAttrDict();
    data->Position = position;
    startup::EntityComponentExtension::ShowEntity<EnemyEntityLogic>(EntityGroup::Enemy, data);
    _spawningEntityId.insert(data->Id());
    return data->Id();
}

// Counts only the rows it fills: with lineMaxAmount 2 and the first row blocked, it fills the
// second and third. Passing rangeEnd ends it with fewer, which also stops the loop when every row
// is blocked.
void EnemyManager::SpawnManyEnemy(int enemyId, int lineMaxAmount, float startMeters, float rangeEnd) {
    int filled = 0;
    for (int row = base::ToInt(startMeters / SpawnGrid::ScaleHeight) + 1; filled < lineMaxAmount; ++row) {
        const float y = float(row) * SpawnGrid::ScaleHeight;
        if (y > rangeEnd) return;
        if (!IsRowFree(y)) continue;
        for (int lane = -SpawnGrid::AreaOffset; lane <= SpawnGrid::AreaOffset; ++lane)
            SpawnEnemy(enemyId, {float(lane) * SpawnGrid::ScaleWidth, y, 0}, config::EnemyStatus::Normal,
                       RenderOrder::EnemyShadow);
        ++filled;
    }
}

std::vector<int> EnemyManager::HideRangeEnemy(float rangeStart, float rangeEnd) {
    std::vector<int> ids;
    // Walks a copy, because HideEnemy erases from _entityList. Both bounds are exclusive, so an
    // enemy standing exactly on one stays.
    for (const auto& enemy : std::vector(_entityList)) {
        if (!enemy || enemy->Position().y <= rangeStart || enemy->Position().y >= rangeEnd) continue;
        ids.push_back(enemy->Id());
        HideEnemy(enemy);
    }
    return ids;
}

// The enemy must not be null, as it is closed unchecked. Its list entry goes first, along with any
// that already read null.
void EnemyManager::HideEnemy(EnemyEntityLogic* enemy) {
    std::erase_if(_entityList, [&](const auto& each) { return !each || each.Get() == enemy; });
    enemy->Close();
}

void EnemyManager::GatherEnemiesInRange(float range) {
    _enemyInRange.clear();
    const PlayerManager& players = *Entities().Player;
    if (_entityList.empty() || !players.PlayerEntity) return;
    const float top = Get<CameraManager>()->GetViewWorldRect().Max().y;
    const base::Vec3 hero = players.PlayerPos();
    const auto squaredDistance = SquaredDistanceFrom(hero);
    for (const auto& enemy : _entityList) {
        if (!enemy || enemy->CharacterData()->IsDie) continue;
        const base::Vec3 position = enemy->Position();
        if (position.y < hero.y || position.y > top) continue;
        // Heights rise along the list, so from the first enemy at hero.y + range on, none can be
        // near enough. With the hero at (0, 10) and range 5, one at y 15 ends the loop, while one
        // at (4, 13) has 16 + 9 = 25, which is not below 25, and is left out.
        if (position.y >= hero.y + range) break;
        if (squaredDistance(position) < range * range) _enemyInRange.push_back(position);
    }
}

std::optional<base::Vec3> EnemyManager::TryGetEnemyPosition(EquipmentTargetType targetType, float range) {
    GatherEnemiesInRange(range);
    if (_enemyInRange.empty()) return std::nullopt;
    if (targetType == EquipmentTargetType::Random)
        return _enemyInRange[base::Rng().Range(0, static_cast<int>(_enemyInRange.size()))];
    if (targetType == EquipmentTargetType::Closest)
        return std::ranges::min(_enemyInRange, {}, SquaredDistanceFrom(Entities().Player->PlayerPos()));
    return std::nullopt;
}

void EnemyManager::GetEnemyPositionList(EquipmentTargetType targetType, float range, int count,
                                        std::vector<base::Vec3>& result) {
    result.clear();
    GatherEnemiesInRange(range);
    const int found = static_cast<int>(_enemyInRange.size());
    const int wanted = std::clamp(count, 0, found);
    if (targetType == EquipmentTargetType::Random) {
        // Shuffles just the front: for 2 of 5, slot 0 draws from slots 0 to 4 and slot 1 from 1 to
        // 4, so no enemy is picked twice.
        for (int i = 0; i < wanted; ++i)
            std::swap(_enemyInRange[i], _enemyInRange[base::Rng().Range(i, found)]);
    } else if (targetType == EquipmentTargetType::Closest)
        std::ranges::stable_sort(_enemyInRange, {}, SquaredDistanceFrom(Entities().Player->PlayerPos()));
    else
        return;
    result.assign(_enemyInRange.begin(), _enemyInRange.begin() + wanted);
}

void EnemyManager::GetCameraViewFrontEnemy(std::vector<EnemyEntityLogic*>& list) const {
    const float heroY = Entities().Player->PlayerPos().y;
    const base::Rect view = Get<CameraManager>()->GetViewWorldRect();
    for (const auto& enemy : _entityList) {
        if (!enemy || enemy->Position().y < heroY) continue;
        // Ends the search at the first enemy out of view, counting on the height order. Unlike
        // GatherEnemiesInRange, this does not leave out the dead.
        if (!view.Contains(enemy->Position())) return;
        list.push_back(enemy);
    }
}

// The list is in order already, so this stops at the first enemy that is near enough.
void EnemyManager::OnPlayerMarching(float playerY) {
    std::erase_if(_entityList, [](const auto& each) { return !each; });
    // Nulls must be gone before front() is read, and HideEnemy removes the front entry, which is
    // what moves the loop on.
    while (!_entityList.empty() && playerY - _entityList.front()->Position().y > SpawnGrid::RecycleDistance)
        HideEnemy(_entityList.front());
}

bool EnemyManager::IsTypeMatch(const framework::EntityLogic& logic) const {
    return dynamic_cast<const EnemyEntityLogic*>(&logic) != nullptr;
}

void EnemyManager::OnDisable() {
    _entityList.clear();
    _spawningEntityId.clear();
}

void EnemyManager::OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& args) {
    // Done before the check below, so that an enemy already hidden again stops counting for
    // IsSpawning.
    _spawningEntityId.erase(args.EntityId);
    auto* enemy = EntityManagerUtil::ShownLogic<EnemyEntityLogic>(args);
    if (!enemy) return;
    // The height key dereferences every entry, so nulls must be out before the order is tested.
    std::erase_if(_entityList, [](const auto& each) { return !each; });
    _entityList.emplace_back(enemy);
    // Stages are laid out from the bottom up, so this seldom has anything to do.
    const auto height = [](const auto& each) { return each->Position().y; };
    if (!std::ranges::is_sorted(_entityList, {}, height)) std::ranges::stable_sort(_entityList, {}, height);
}

} // namespace battle
