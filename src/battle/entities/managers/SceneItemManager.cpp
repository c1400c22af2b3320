/*
 * Puts items on the track, keeps hold of those shown and closes them when they are touched or left
 * behind. Spawns go through ShowItem, which shows nothing if the item's row or its template is
 * missing. OnEntitySpawned then files each item twice: in a list for walking over them and in a
 * dictionary for finding one by entity id. OnEnable subscribes to touches and preloads boss
 * rewards; OnDisable unsubscribes and empties both containers.
 */
#include "battle/entities/managers/SceneItemManager.h"

#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/track/SceneItemEntity.h"
#include "battle/rules/data/BattleRoleData.h"
#include "battle/rules/data/SpawnObject.h"
#include "battle/rules/events/BattleEvents.h"
#include "config/content/EntityTables.h"
#include "config/loading/GameTables.h"
#include "framework/event/EventComponent.h"
#include "shell/constants/AssetNames.h"
#include "shell/constants/Layer.h"
#include "shell/util/Collections.h"
#include "shell/util/Preloading.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "startup/runtime/Logger.h"

namespace battle {
namespace {

using namespace shell::BusinessConstants;
using base::Vec3;
using SpawnGrid::ScaleHeight;

const config::BattleItemConfig* FindItem(int battleItemId) {
    return config::Tb().TbBattleItem->GetOrDefault(battleItemId);
}

const std::string* AssetOf(const config::BattleItemConfig* item) {
    return item ? EntityManagerUtil::AssetNameOf(item->EntityId) : nullptr;
}

void ShowItem(int battleItemId, Vec3 position, std::optional<Vec3> flyTo = {}, int renderOrder = RenderOrder::ItemMin) {
    const config::BattleItemConfig* item = FindItem(battleItemId);
    const std::string* asset = AssetOf(item);
    if (!asset) return;

    const auto data = SceneItemEntityData::Create(*asset);
    data->ItemConfig = item;
    data->SetRenderOrder(renderOrder);
    // Only range effects get an amount here. Equal bounds are used directly without a draw, and a
    // row whose minimum exceeds its maximum sets nothing.
    if (const int min = item->EffectValueMin, max = item->EffectValueMax;
        item->EffectType == config::BattleItemEffectType::Range && min <= max)
        data->RandomRangeValue = min == max ? min : base::Rng().Range(min - 1, max) + 1;
    data->Position = position;
    // This flag tells whether the item flies. A zero target could not, since zero is also a
    // possible place.
    data->UseFlyAnim = flyTo.has_value();
    data->FlyTargetPosition = flyTo.value_or(Vec3(0));
    startup::EntityComponentExtension::ShowEntity<SceneItemEntityLogic>(EntityGroup::SceneItem, data);
}

// Over the whole track, for four rows, from three rows past the boss. The nearest is drawn on top.
void ScatterReward(Vec3 bossPosition, const std::vector<int>& battleItemIds) {
    // For a boss at y 20 the items land between 22.7 and 26.3.
    const base::Rect area{SpawnGrid::PlayerMinX, bossPosition.y + 2.7f, SpawnGrid::WorldWidth, 3.6f};
    std::vector<Vec3> places(battleItemIds.size());
    for (Vec3& place : places) {
        place.x = area.x + base::Rng().Value() * area.width;
        place.y = area.y + base::Rng().Value() * area.height;
    }
    // Puts the nearest place first, to match the draw order that counts down below. Only the
    // places are sorted; the ids keep the order they came in.
    std::ranges::stable_sort(places, {}, [](Vec3 place) { return place.y; });

    int order = RenderOrder::ItemMax;
    // The order falls by one per item and stops at ItemMin, which any further items share. They
    // all fly out from x 0 at the near edge of the area, whatever the boss's own x.
    for (std::size_t i = 0; i < places.size(); ++i, order = std::max(order - 1, RenderOrder::ItemMin))
        ShowItem(battleItemIds[i], {0, area.y, 0}, places[i], order);
}

void PreloadItem(int battleItemId, int count) {
    if (const std::string* asset = AssetOf(FindItem(battleItemId)))
        shell::EntityUtil::Preload(*asset, count, EntityGroup::SceneItem);
}

} // namespace

void SceneItemManager::Spawn(const std::shared_ptr<SpawnObject>& spawnObject) {
    if (const auto* detail = spawnObject->DetailAs<SpawnBattleItemDetail>())
        ShowItem(detail->BattleItemId, {spawnObject->PositionX, spawnObject->PositionY, 0});
}

void SceneItemManager::SpawnBattleItem(Vec3 startPosition, int battleItemId) {
    constexpr int kRowsAhead = 7;
    constexpr float kProbeLength = 0.8f;
    const int SceneItemDropDetectMask = Layer::EnemyLayerMask() | Layer::SceneItemLayerMask();
    // Rounding makes the targets fall on whole rows. A start 10.3 rows up counts as row 10, so
    // rows 11 to 17 are tried.
    const int startRow = base::RoundToInt(startPosition.y / ScaleHeight);
    const auto atRow = [&](int row) {
        return Vec3(startPosition.x, static_cast<float>(row) * ScaleHeight, startPosition.z);
    };

    for (int ahead = 1; ahead <= kRowsAhead; ++ahead) {
        const Vec3 target = atRow(startRow + ahead);
        // The mask covers items as well as enemies, so a drop also avoids rows where another item
        // lies. The nearest clear row wins.
        if (!engine::Physics::LineCast(target, target + Vec3(0, kProbeLength, 0), SceneItemDropDetectMask).collider)
            return ShowItem(battleItemId, atRow(startRow) + Vec3(0, ScaleHeight / 2, 0), target);
    }
    // With all the rows ahead blocked the drop is lost, not put off.
    startup::Logger::Info("位置存在敌人，暂不掉落物品");
}

void SceneItemManager::SpawnSilverCoinAndPotion(Vec3 bossPosition) {
    std::vector<int> ids(BossSilverCoinCount, RoleData().BattleItemIdSilverCoin);
    ids.insert(ids.end(), BossPotionCount, RoleData().BattleItemIdPotion);
    // ScatterReward hands out places from near to far in list order. Unshuffled, the coins would
    // all lie in front and the potions behind them.
    shell::ExtensionList::Shuffle(ids);
    ScatterReward(bossPosition, ids);
}

void SceneItemManager::SpawnGoldCoin(Vec3 bossPosition) {
    ScatterReward(bossPosition, std::vector<int>(BossGoldCoinCount, RoleData().BattleItemIdGoldCoin));
}

void SceneItemManager::OnPlayerMarching(float playerY) {
    EntityManagerUtil::HideEntityByPlayerPosition(playerY, _itemList, &_itemDict);
}

void SceneItemManager::OnSceneItemTouch(const SceneItemTouchEvent& event) {
    // Extracting removes the entry as it is found, so a second touch with the same id does
    // nothing. The list keeps its own reference.
    if (const auto item = _itemDict.extract(event.ItemEntityId); item && item.mapped()) item.mapped()->Close();
}

bool SceneItemManager::IsTypeMatch(const framework::EntityLogic& logic) const {
    return dynamic_cast<const SceneItemEntityLogic*>(&logic);
}

void SceneItemManager::OnEnable() {
    // Clears leftovers and the old subscription first, so that enabling twice does not subscribe
    // twice.
    OnDisable();
    startup::GameEntry::Event()->Subscribe<SceneItemTouchEvent>({this, &SceneItemManager::OnSceneItemTouch});
    // The counts match what the boss rewards show at once. Silver coins are not preloaded here.
    PreloadItem(RoleData().BattleItemIdPotion, BossPotionCount);
    PreloadItem(RoleData().BattleItemIdGoldCoin, BossGoldCoinCount);
}

void SceneItemManager::OnDisable() {
    _itemList.clear();
    _itemDict.clear();
    startup::GameEntry::Event()->Unsubscribe<SceneItemTouchEvent>({this, &SceneItemManager::OnSceneItemTouch});
}

void SceneItemManager::OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& args) {
    // Both containers are filled together because touches search only the dictionary, while
    // ClearAmounts walks only the list.
    if (auto* item = EntityManagerUtil::ShownLogic<SceneItemEntityLogic>(args))
        _itemDict[args.EntityId] = _itemList.emplace_back(item);
}

void SceneItemManager::ClearAmounts() {
    // A closed item can leave a null here, since a touch does not remove it from the list.
    for (const EntityRef<SceneItemEntityLogic>& item : _itemList)
        if (item) item->ClearAmount();
}

} // namespace battle
