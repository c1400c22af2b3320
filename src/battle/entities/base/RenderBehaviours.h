// The behaviours that change how an entity looks: its size, the flash of a hit and the burn of a death, many sprites.
#pragma once

#include "battle/entities/base/CustomEntityLogicBase.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

#include <array>

namespace engine {
struct AnimationClip;
class Graphic;
class MultiSpriteRenderer;
} // namespace engine

namespace battle {

// With a time of 0 it takes the end scale at once.
class ScaleOnceBehaviour : public BehaviourBase, public IBehaviourRun<float, float, float> {
public:
    void Run(CustomEntityLogicBase* entityLogic, float startScale, float endScale, float scaleTime) override;
    void Clear() override { _tweener.Kill(); }

private:
    engine::Tween _tweener;
};

// Plays the ShaderManager's clips on a sprite or a skeletal figure, and gives it its clean look back in the end.
class ShaderBehaviour : public BehaviourBase {
public:
    void Run(CustomEntityLogicBase* entityLogic, engine::Graphic* spriteRenderer);
    void Hit();
    void Die();
    void Clear() override;

private:
    void Play(engine::Tween& tween, const std::shared_ptr<const engine::AnimationClip>& clip);

    base::Ref<engine::Graphic> _spriteRenderer;
    struct {
        float flash = 0, burn = 0;
    } _cleanBlock;
    engine::Tween m_hit, m_burn;
};

namespace ShaderBehaviourExt {
std::shared_ptr<ShaderBehaviour> AddShaderBehaviour(CustomEntityLogicBase* entityLogic,
                                                    engine::Graphic* spriteRenderer);
}

// Draws one sprite at many places.
class MultiRenderBehaviour : public BehaviourBase,
                             public IBehaviourRun<engine::SpritePtr, engine::MultiSpriteRenderer*> {
public:
    // In the entity's own space. Call UpdateMesh after a change.
    std::vector<base::Vec3> PositionList;

    void Run(CustomEntityLogicBase* entityLogic, engine::SpritePtr sprite,
             engine::MultiSpriteRenderer* renderer) override;
    void UpdateMesh();
    void Clear() override;

private:
    base::Ref<engine::MultiSpriteRenderer> m_renderer;
};

} // namespace battle
