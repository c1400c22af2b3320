// Two small components for entity templates: a drop shadow, and a tester's keyboard for effect animations.
#pragma once

#include "base/Enum.h"
#include "engine/layout/Reflect.h"

namespace engine {
class SpriteRenderer;
}

namespace shell {

// Adds a child "Shadow" that shows the sprite the node had at the start, tinted and just behind it.
class ShadowCreator : public engine::Component {
    VORLEK_COMPONENT(ShadowCreator, engine::Component);

public:
    base::Vec3 shadowOffset{0, 0, 0};
    base::Color shadowColor{0, 0, 0, 0.5f};
    int orderInLayerOffset = -1;
    VORLEK_PROPERTIES(shadowOffset, shadowColor, orderInLayerOffset);

protected:
    void OnStart() override { CreateShadow(); }
    void Update() override { UpdateShadow(); }

private:
    void CreateShadow();
    void UpdateShadow();

    base::Ref<engine::SpriteRenderer> shadowObject;
};

// The ways a sprite can be drawn.
VORLEK_ENUM(SpriteMaterial, Plain, Additive, Grey);

// Collects the animators of the sprites at and below its node that are drawn one way. H, D and F then play their
// "hit", "death" and "ishologram".
class SelectByMaterial : public engine::Component {
    VORLEK_COMPONENT(SelectByMaterial, engine::Component);

public:
    SpriteMaterial targetMaterial = SpriteMaterial::Plain;
    VORLEK_PROPERTIES(targetMaterial);
    std::vector<base::Ref<engine::Animator>> effectAnimators;

    void PlayAnim(std::string_view trigger) const;
    // Holds the clip, or goes back to the starting one.
    void PlayBoolAnim(std::string_view clip, bool on) const;

protected:
    void OnStart() override { SelectObjectsWithMaterial(); }
    void Update() override;

private:
    void SelectObjectsWithMaterial();
};

} // namespace shell
