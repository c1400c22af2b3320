// A coin or a potion on the track. Once touched it flies to the hero and reports itself; SceneItemManager then hides
// it.
#pragma once

#include "battle/entities/base/CustomEntityLogicBase.h"
#include "battle/entities/base/MagnetAnim.h"
#include "engine/physics/Collider.h"

namespace config {
struct BattleItemConfig;
}
namespace engine {
class Canvas;
class Label;
} // namespace engine

namespace battle {

class SceneItemEntityData : public CustomEntityDataBase {
public:
    static std::shared_ptr<SceneItemEntityData> Create(std::string assetName);

    bool UseFlyAnim = false; // From Position to FlyTargetPosition, when it is shown.
    base::Vec3 FlyTargetPosition{0};
    int RandomRangeValue = 0;
    bool IsTriggered = false;
    const config::BattleItemConfig* ItemConfig = nullptr;
};

class SceneItemEntityLogic : public CustomEntityLogicBase, public engine::ContactListener {
public:
    const std::shared_ptr<SceneItemEntityData>& ItemData() const { return _itemData; }

    void OnTriggerEnter(engine::Collider& other) override;
    // Takes the amount off the item, which the run's result would otherwise show through.
    void ClearAmount();

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;
    void OnHide(bool isShutdown, const base::Any& userData) override;
    // The amount fades once the hero has passed the item, which he can no longer reach, so that it never lies by the
    // weapon bar at the screen's foot. In world units below his feet: where it begins to fade, and where it is gone.
    void LateUpdate() override;
    static constexpr float kFadesBelow = 0.4f;
    static constexpr float kGoneBelow = 1.0f;

private:
    void InitCanvasAndText();

    std::shared_ptr<SceneItemEntityData> _itemData;
    base::Ref<engine::Canvas> _canvas;
    base::Ref<engine::Label> _textComponent;
    std::unique_ptr<MagnetAnim> m_flight;
};

} // namespace battle
