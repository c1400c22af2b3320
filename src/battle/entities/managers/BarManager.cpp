/*
 * Shows health bars and keeps the enemies' under two keys, since callers know them by different
 * ids: _enemyBarDict by the bar's own entity id, for the hide event, and _enemyBarDictByTargetId
 * by the enemy's, for HideTargetsBar. OnBarShow only requests a bar; OnEntitySpawned records it in
 * both maps and in the list used for the distance sweep. Hiding through one map leaves null
 * references in the other places, which OnPlayerMarching clears.
 */
#include "battle/entities/managers/BarManager.h"

#include "battle/entities/enemy/EnemyEntityLogic.h"
#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/managers/EntityManagers.h"
#include "battle/entities/managers/PlayerManager.h"
#include "battle/entities/player/BarEntities.h"
#include "battle/entities/player/PlayerEntityLogic.h"
#include "battle/rules/events/BattleEvents.h"
#include "config/Enums.h"
#include "framework/event/EventComponent.h"
#include "shell/constants/AssetNames.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/EntityComponentExtension.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using startup::GameEntry;
using startup::EntityComponentExtension::ShowEntity;

std::shared_ptr<BarEntityData> BarFor(const CharacterEntityLogicBase& character, const char* asset, float height) {
    auto data = BarEntityData::Create(asset);
    data->SetParentEntityId(character.Id());
    data->CharacterData = character.CharacterData();
    data->Position = {0, height, 0};
    return data;
}

// Takes the entry out as it closes the bar, so a second call for the same key finds nothing. An
// unknown key does nothing either.
void HideBar(std::map<int, EntityRef<EnemyBarEntityLogic>>& bars, int key) {
    if (const auto bar = bars.extract(key); bar && bar.mapped()) bar.mapped()->Close();
}

} // namespace

void BarManager::SpawnPlayerHealthBar() {
    const PlayerEntityLogic* player = Entities().Player->PlayerEntity;
    if (player && player->PlayerData())
        ShowEntity<PlayerBarEntityLogic>(EntityGroup::Player, BarFor(*player, EntityAsset::Bar::PlayerHealth, -0.26f));
}

void BarManager::OnBarShow(const EnemyHealthBarShowEvent& event) {
    EnemyEntityLogic* enemy = event.EnemyEntity;
    if (!enemy || !enemy->CharacterData()) return;
    // EnemyManager::SpawnEnemy stores the EnemyStatus in SubType, so the cast reads it back.
    // Bosses and wardens share a bar placed 3.7 above them, against 0.8 for the rest.
    const auto status = static_cast<config::EnemyStatus>(enemy->CharacterData()->SubType);
    const auto data = status == config::EnemyStatus::Boss || status == config::EnemyStatus::Warden
                          ? BarFor(*enemy, EntityAsset::Bar::BossHealth, 3.7f)
                          : BarFor(*enemy, EntityAsset::Bar::EnemyHealth, 0.8f);
    data->CharacterEntity = enemy;
    ShowEntity<EnemyBarEntityLogic>(EntityGroup::Enemy, data);
}

void BarManager::OnBarHide(const EnemyHealthBarHideEvent& event) {
    HideBar(_enemyBarDict, event.BarEntityId);
}

void BarManager::HideTargetsBar(const std::vector<int>& enemyEntityIds) {
    for (const int id : enemyEntityIds)
        HideBar(_enemyBarDictByTargetId, id);
}

void BarManager::OnPlayerMarching(float playerY) {
    // The helper sweeps the list and one map, so the map by target is swept separately afterwards,
    // when the bars just closed read null too.
    EntityManagerUtil::HideEntityByPlayerPosition(playerY, _enemyBarList, &_enemyBarDict);
    std::erase_if(_enemyBarDictByTargetId, [](const auto& entry) { return !entry.second; });
}

bool BarManager::IsTypeMatch(const framework::EntityLogic& logic) const {
    return dynamic_cast<const ShaderBarEntityLogicBase*>(&logic);
}

void BarManager::OnEnable() {
    Forget();
    GameEntry::Event()->Subscribe<EnemyHealthBarShowEvent>({this, &BarManager::OnBarShow});
    GameEntry::Event()->Subscribe<EnemyHealthBarHideEvent>({this, &BarManager::OnBarHide});
}

void BarManager::OnDisable() {
    // Drops the references only; EntityManagers::OnLeaveFight hides the entities themselves once
    // the managers are disabled.
    Forget();
    GameEntry::Event()->Unsubscribe<EnemyHealthBarShowEvent>({this, &BarManager::OnBarShow});
    GameEntry::Event()->Unsubscribe<EnemyHealthBarHideEvent>({this, &BarManager::OnBarHide});
}

void BarManager::Forget() {
    _enemyBarList.clear();
    _enemyBarDict.clear();
    _enemyBarDictByTargetId.clear();
}

void BarManager::OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& args) {
    // IsTypeMatch accepts any ShaderBarEntityLogicBase, but only enemy bars are recorded.
    auto* bar = EntityManagerUtil::ShownLogic<EnemyBarEntityLogic>(args);
    if (!bar) return;
    _enemyBarDict[args.EntityId] = _enemyBarList.emplace_back(bar);
    if (const CharacterEntityDataBase* target = bar->Character()) _enemyBarDictByTargetId[target->Id()] = bar;
}

} // namespace battle
