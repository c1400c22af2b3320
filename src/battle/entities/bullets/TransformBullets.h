// What the transformed hero fires: a flame that stays at his mouth, or a volley that is one entity for all its shots.
#pragma once

#include "battle/entities/bullets/BulletEntityLogic.h"

namespace config {
struct HeroConfig;
}

namespace engine {
class MultiSpriteRenderer;
}

namespace battle {

class TransformBulletFollowEntityData : public BulletEntityData {
public:
    static std::shared_ptr<TransformBulletFollowEntityData> Create(std::string assetName);

    base::Ref<engine::Node> ShotPoint;
    const config::HeroConfig* PlayerTransformConfig = nullptr;
};

class TransformBulletFollowEntityLogic : public BulletEntityLogic {
protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;
    void LateUpdate() override;

private:
    void AfterBehaviours() override;
    void AddBulletDamageBehaviour();

    std::shared_ptr<TransformBulletFollowEntityData> _bulletFollowEntityData;
    bool _physicsStepCompleted = false;
};

class TransformBulletGroupEntityData : public BulletEntityData {
public:
    static std::shared_ptr<TransformBulletGroupEntityData> Create(std::string assetName);

    std::vector<base::Vec3> BulletPositions; // In the world.
};

// Each shot is one of the template's box colliders, and one place of its MultiSpriteRenderer.
class TransformBulletGroupEntityLogic : public BulletEntityLogic, public engine::ContactListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnInit(const base::Any& userData) override;
    void OnShow(const base::Any& userData) override;

private:
    std::vector<engine::BoxCollider*> _allColliders;
    std::vector<engine::BoxCollider*> _validColliderList; // Of the shots still flying.
    engine::MultiSpriteRenderer* m_renderer = nullptr;
};

} // namespace battle
