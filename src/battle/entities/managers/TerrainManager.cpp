/*
 * Lays a column of ground tiles around the start and keeps moving the lowest one to the top as the
 * hero advances. SpawnTerrain starts a coroutine that loads the sprites and then asks for the
 * tiles, while the block is asked for on its own. Both arrive later through OnEntitySpawned, which
 * gives out the prepared heights in order of arrival. OnPlayerMarching does nothing until every
 * tile and the block are there. It relies on _terrainList being sorted from the lowest tile up,
 * and each recycling step restores that order.
 */
#include "battle/entities/managers/TerrainManager.h"

#include "battle/entities/managers/EntityManagerUtil.h"
#include "battle/entities/track/TerrainEntity.h"
#include "battle/rules/data/BattleRoleData.h"
#include "config/content/ChapterTables.h"
#include "framework/event/EventComponent.h"
#include "shell/constants/AssetNames.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AddressableRes.h"
#include "startup/runtime/AwaitableExtensions.h"
#include "startup/runtime/EntityComponentExtension.h"
#include "startup/runtime/Logger.h"

namespace battle {

using namespace shell::BusinessConstants;
using startup::GameEntry;
using startup::Logger;
using startup::EntityComponentExtension::ShowEntity;

void TerrainManager::SpawnTerrain() {
    // Subscribed before anything is asked for, so that no failure of these requests goes unheard.
    GameEntry::Event()->Subscribe<framework::ShowEntityFailureEventArgs>(
        {m_fight, this, &TerrainManager::OnShowFailure});
    SpawnTiles(m_fight);
    ShowEntity<BlockEntityLogic>(EntityGroup::Terrain, CustomEntityDataBase::Create(EntityAsset::Block));
}

base::Task<> TerrainManager::SpawnTiles(base::Owner /*fight*/) {
    const config::TerrainConfig* terrain = RoleData().TerrainCfg;
    if (!terrain) {
        // Without a row no tile is asked for, so IsReady could not turn true by itself.
        m_failed = true;
        co_return Logger::Error("Terrain Manager Error! TerrainConfig is null!");
    }
    BuildStartHeights();
    for (const auto& [ground, shadow] : terrain->RandomList)
        for (const std::string* name : {&ground, &shadow})
            co_await LoadSprite(*name);

    // Tiles are asked for only after every load has ended, because PickSprites reads what is in
    // the dictionary at that moment.
    for (std::size_t i = 0; i < _terrainInitHeightList.size(); ++i) {
        const auto [ground, shadow] = PickSprites(*terrain);
        ShowEntity<TerrainEntityLogic>(EntityGroup::Terrain,
                                       TerrainEntityData::Create(EntityAsset::Terrain, ground, shadow));
    }
}

// Enough tiles to cover all that is not yet recycled behind the start and all that is spawned ahead of it.
void TerrainManager::BuildStartHeights() {
    // The first tile is centred on 0 and covers -2.56 to 2.56. In both loops y is the outer edge
    // reached so far, and the next centre lies half a tile beyond it: going down, edge -2.56 gives
    // centre -5.12, then edge -7.68 gives -10.24.
    _terrainInitHeightList = {0};
    for (float y = -TerrainHalfHeight; y > -SpawnGrid::RecycleDistance; y -= TerrainHeight)
        _terrainInitHeightList.push_back(y - TerrainHalfHeight);
    for (float y = TerrainHalfHeight; y < SpawnGrid::SpawnAheadDistance; y += TerrainHeight)
        _terrainInitHeightList.push_back(y + TerrainHalfHeight);
    // The downward loop appended its heights from the top down. Sorting them makes the tiles enter
    // _terrainList from the lowest up.
    std::ranges::sort(_terrainInitHeightList);
}

base::Task<> TerrainManager::LoadSprite(std::string name) {
    co_await base::BindTo(m_fight);
    const std::optional<std::string> path = GameEntry::AddressableRes()->GetSpritePathNoAtlas(name);
    // Several pairs may name the same sprite, which is loaded once. A name without a path stays
    // out of the dictionary.
    if (!path || _terrainSpriteDict.contains(name)) co_return;
    try {
        engine::SpritePtr sprite = co_await startup::AwaitableExtensions::LoadAssetAsync<engine::Sprite>(*path);
        _terrainSpriteDict[name] = std::move(sprite);
    } catch (const std::exception& error) {
        Logger::Error(error.what()); // The run can go on without it.
    }
}

std::pair<engine::SpritePtr, engine::SpritePtr>
TerrainManager::PickSprites(const config::TerrainConfig& terrain) const {
    std::string ground, shadow;
    terrain.GetRandomIcon(ground, shadow);
    return {base::ValueOr(_terrainSpriteDict, ground), base::ValueOr(_terrainSpriteDict, shadow)};
}

void TerrainManager::OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& args) {
    if (auto* block = EntityManagerUtil::ShownLogic<BlockEntityLogic>(args)) {
        _blockEntity = block;
        _isBlockReady = true;
    }
    auto* tile = EntityManagerUtil::ShownLogic<TerrainEntityLogic>(args);
    // The next height is found by the number of tiles already placed, so a surplus tile must be
    // turned away before it indexes past the end.
    if (!tile || _terrainList.size() >= _terrainInitHeightList.size()) return;
    tile->GetNode()->SetPosition({0, _terrainInitHeightList[_terrainList.size()], 0});
    _terrainList.emplace_back(tile);
    _isTerrainReady = _terrainList.size() == _terrainInitHeightList.size();
}

void TerrainManager::OnShowFailure(const framework::ShowEntityFailureEventArgs& args) {
    // Either kind counts, since IsReady needs the tiles and the block alike.
    if (args.EntityLogicType.Is<TerrainEntityLogic>() || args.EntityLogicType.Is<BlockEntityLogic>()) m_failed = true;
}

void TerrainManager::OnPlayerMarching(float playerY) {
    constexpr float kOverlap = 0.01f; // So that no seam shows.
    if (!IsReady()) return;
    const config::TerrainConfig* terrain = RoleData().TerrainCfg;
    if (!terrain) return Logger::Error("Terrain Manager Error! BattleRoleData TerrainConfig is Null");

    // Measured from the top edge of the lowest tile: one centred on -10.24 ends at -7.68. It is a
    // loop because one report may find the hero more than one tile further on.
    while (playerY - (_terrainList.front()->Position().y + TerrainHalfHeight) > SpawnGrid::RecycleDistance) {
        TerrainEntityLogic& tile = *_terrainList.front();
        // With the highest tile at 10.24 the new centre is 10.24 + 5.12 - 0.01 = 15.35. The
        // highest must be read before the list is rotated.
        tile.GetNode()->SetPosition({0, _terrainList.back()->Position().y + TerrainHeight - kOverlap, 0});
        const auto [ground, shadow] = PickSprites(*terrain);
        tile.UpdateTerrain(ground, shadow);
        // The tile just moved goes from the front to the back, so the next pass again finds the
        // lowest in front.
        std::ranges::rotate(_terrainList, _terrainList.begin() + 1);
    }
    _blockEntity->MoveTo(playerY);
}

bool TerrainManager::IsTypeMatch(const framework::EntityLogic& logic) const {
    return typeid(logic) == typeid(TerrainEntityLogic) || typeid(logic) == typeid(BlockEntityLogic);
}

void TerrainManager::OnDisable() {
    m_fight.Restart();
    _terrainList.clear();
    // With the flags down, OnPlayerMarching returns before it touches the front of the list, which
    // is now empty.
    _isTerrainReady = _isBlockReady = m_failed = false;
    _terrainSpriteDict.clear();
}

} // namespace battle
