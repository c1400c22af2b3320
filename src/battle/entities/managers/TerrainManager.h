// The ground: a few tiles that leapfrog ahead of the hero, and the block that keeps him on the track.
#pragma once

#include "base/Task.h"
#include "battle/entities/managers/IEntityManagerLite.h"
#include "engine/render/Sprite.h"

#include <map>

namespace config {
struct TerrainConfig;
}

namespace battle {

class BlockEntityLogic;
class TerrainEntityLogic;

class TerrainManager : public IEntityManagerLite, public IPlayerMarching {
public:
    static constexpr float TerrainHeight = 5.12f;
    static constexpr float TerrainHalfHeight = 2.56f;

    void SpawnTerrain();
    bool IsReady() const { return _isTerrainReady && _isBlockReady; }
    // It will never be ready in this fight: the run has no terrain row, or a tile could not be shown.
    bool HasFailed() const { return m_failed; }

    void OnPlayerMarching(float playerY) override;

    bool IsTypeMatch(const framework::EntityLogic& logic) const override;
    void OnDisable() override;
    void OnEntitySpawned(const framework::ShowEntitySuccessEventArgs& args) override;

private:
    base::Task<> SpawnTiles(base::Owner fight);
    base::Task<> LoadSprite(std::string name);
    void BuildStartHeights();
    void OnShowFailure(const framework::ShowEntityFailureEventArgs& args);
    // A ground and its shadow; either may be null.
    std::pair<engine::SpritePtr, engine::SpritePtr> PickSprites(const config::TerrainConfig& terrain) const;

    std::vector<EntityRef<TerrainEntityLogic>> _terrainList; // From the lowest up.
    EntityRef<BlockEntityLogic> _blockEntity;
    bool _isTerrainReady = false;
    bool _isBlockReady = false;
    bool m_failed = false;
    std::vector<float> _terrainInitHeightList;
    std::map<std::string, engine::SpritePtr> _terrainSpriteDict;
    base::Scope m_fight;
};

} // namespace battle
