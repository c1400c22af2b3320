/*
 * Dresses the ground tiles with sprites and keeps the side block level with the hero. A tile's
 * OnInit keeps the template's picture, on which OnShow and any later UpdateTerrain fall back when
 * they get no icon. The block listens for PlayerMarchingEvent from each show on and takes over the
 * reported y.
 */
#include "battle/entities/track/TerrainEntity.h"

#include "battle/rules/events/BattleEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/event/EventComponent.h"
#include "shell/constants/BattleConstants.h"
#include "shell/constants/Layer.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/Logger.h"

namespace battle {

using namespace shell::BusinessConstants;
using startup::Logger;

std::shared_ptr<TerrainEntityData> TerrainEntityData::Create(std::string assetName, engine::SpritePtr terrainIcon,
                                                             engine::SpritePtr shadowIcon) {
    auto data = CreateCustomEntityData<TerrainEntityData>(std::move(assetName));
    data->TerrainIcon = std::move(terrainIcon);
    data->ShadowIcon = std::move(shadowIcon);
    return data;
}

void TerrainEntityLogic::OnInit(const base::Any& userData) {
    CustomEntityLogicBase::OnInit(userData);
    _terrainRenderer = GetComponent<engine::SpriteRenderer>();
    if (_terrainRenderer) {
        _terrainRenderer->sortingOrder = RenderOrder::Terrain;
        // Has to be saved here, before the first UpdateTerrain replaces the renderer's sprite.
        m_plainGround = _terrainRenderer->sprite;
    }
    // The shadow is found by its place as first child, not by name, so the order of the template's
    // children matters.
    if (GetNode()->ChildCount() > 0) _shadowRenderer = GetNode()->Child(0)->GetComponent<engine::SpriteRenderer>();
    if (_shadowRenderer) _shadowRenderer->sortingOrder = RenderOrder::TerrainShadow;
}

void TerrainEntityLogic::OnShow(const base::Any& userData) {
    CustomEntityLogicBase::OnShow(userData);
    const auto data = userData.Shared<TerrainEntityData>();
    if (!data) return Logger::Error("Terrain Entity Logic Error! Entity Data is Invalid!");
    UpdateTerrain(data->TerrainIcon, data->ShadowIcon);
}

void TerrainEntityLogic::UpdateTerrain(engine::SpritePtr terrainIcon, engine::SpritePtr shadowIcon) {
    // A null icon brings back the plain ground instead of keeping the last picture. The plain
    // sprite is copied, not moved, so it is there for the next time.
    SetSpriteRenderer(_terrainRenderer, terrainIcon ? std::move(terrainIcon) : m_plainGround);
    SetSpriteRenderer(_shadowRenderer, std::move(shadowIcon));
}

void TerrainEntityLogic::SetSpriteRenderer(engine::SpriteRenderer* renderer, engine::SpritePtr icon) {
    if (!renderer) return Logger::Error("Terrain Entity Logic Error! Sprite Renderer is Null!");
    // The test must come before the move below, which gives the icon away. A null icon, such as
    // that of a tile without a shadow, switches the node off.
    renderer->GetNode()->SetActive(icon != nullptr);
    renderer->sprite = std::move(icon);
}

void BlockEntityLogic::OnInit(const base::Any& userData) {
    CustomEntityLogicBase::OnInit(userData);
    GetNode()->SetLayer(Layer::Terrain());
}

void BlockEntityLogic::OnShow(const base::Any& userData) {
    CustomEntityLogicBase::OnShow(userData);
    startup::GameEntry::Event()->Subscribe<PlayerMarchingEvent>({Showing(), this, &BlockEntityLogic::SetPosition});
}

void BlockEntityLogic::SetPosition(const PlayerMarchingEvent& event) {
    MoveTo(event.PlayerY);
}

void BlockEntityLogic::MoveTo(float y) {
    // The whole vector is read and written back so that x and z, which hold the block's place
    // beside the track, stay unchanged.
    base::Vec3 position = GetNode()->LocalPosition();
    position.y = y;
    GetNode()->SetLocalPosition(position);
}

} // namespace battle
