// A tile of the ground, and the invisible block along both sides of the track. Both last the whole run.
#pragma once

#include "battle/entities/base/CustomEntityLogicBase.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace battle {

struct PlayerMarchingEvent;

class TerrainEntityData : public CustomEntityDataBase {
public:
    static std::shared_ptr<TerrainEntityData> Create(std::string assetName, engine::SpritePtr terrainIcon,
                                                     engine::SpritePtr shadowIcon);

    engine::SpritePtr TerrainIcon;
    engine::SpritePtr ShadowIcon; // Drawn over everything on the track; may be null.
};

class TerrainEntityLogic : public CustomEntityLogicBase {
public:
    void UpdateTerrain(engine::SpritePtr terrainIcon, engine::SpritePtr shadowIcon);

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;

private:
    void SetSpriteRenderer(engine::SpriteRenderer* renderer, engine::SpritePtr icon);

    base::Ref<engine::SpriteRenderer> _terrainRenderer;
    base::Ref<engine::SpriteRenderer> _shadowRenderer;
    engine::SpritePtr m_plainGround; // The template's own.
};

class BlockEntityLogic : public CustomEntityLogicBase {
public:
    void MoveTo(float y);

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;

private:
    void SetPosition(const PlayerMarchingEvent& event);
};

} // namespace battle
