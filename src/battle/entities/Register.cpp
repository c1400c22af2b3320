#include "battle/entities/Register.h"

#include "battle/entities/base/Collectors.h"
#include "battle/entities/base/Triggers.h"
#include "engine/layout/Registry.h"
#include "shell/constants/Layer.h"

namespace battle {
namespace {

// Nothing meets but these pairs, so enemies never test each other and only the hero's side reaches doors and pickups.
void SetUpLayers() {
    using namespace shell::BusinessConstants::Layer;
    const int layers[] = {
        engine::Physics::Layer("Default"), Player(), Enemy(), SceneItem(), Terrain(), BulletPlayer(), BulletEnemy()};
    for (const int a : layers)
        for (const int b : layers)
            engine::Physics::SetLayersMeet(a, b, false);
    for (const int other : {Enemy(), SceneItem(), Terrain(), BulletEnemy()})
        engine::Physics::SetLayersMeet(Player(), other, true);
    engine::Physics::SetLayersMeet(Enemy(), BulletPlayer(), true);
}

} // namespace

void RegisterEntities() {
    SetUpLayers();
    engine::RegisterComponents<AnimationEventTrigger, CharacterCollector, OnceTrigger, PlaySkeletonOnEnable,
                               PlaySkeletonOnEnableUI>();
}

} // namespace battle
