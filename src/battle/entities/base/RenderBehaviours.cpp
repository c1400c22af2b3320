/*
 * Changes an entity's look through behaviours: a scale tween, shader clips sampled onto the
 * graphic's node, and a list of places handed to a renderer. ShaderBehaviour notes the flash and
 * burn values in Run, lets Hit and Die play over them with tweens, and writes them back in Clear,
 * so Run has to come first. The clips are fetched from the ShaderManager at each call, so one that
 * loads late is picked up by a later hit.
 */
#include "battle/entities/base/RenderBehaviours.h"

#include "battle/entities/base/ShaderManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/registry/CustomGameEntry.h"

namespace battle {
namespace {

// Calls `use` with the graphic as whichever of the two classes that can flash and burn it is.
void WithLook(engine::Graphic* graphic, auto use) {
    // A graphic of another class, or null, matches neither cast; `use` is then not called.
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(graphic))
        use(*sprite);
    else if (auto* figure = dynamic_cast<engine::Animator*>(graphic))
        use(*figure);
}

} // namespace

void ScaleOnceBehaviour::Run(CustomEntityLogicBase* entityLogic, float startScale, float endScale, float scaleTime) {
    engine::Node* node = entityLogic->GetNode();
    const auto remove = [entityLogic] { entityLogic->RemoveBehaviour<ScaleOnceBehaviour>(); };
    node->SetLocalScale(scaleTime > 0 ? startScale : endScale);
    if (scaleTime > 0)
        _tweener = engine::Tween::Scale(node, endScale, scaleTime).SetTarget(this).OnComplete({this, remove});
    else
        remove(); // An earlier one, whose tween would undo this.
}

void ShaderBehaviour::Run(CustomEntityLogicBase*, engine::Graphic* spriteRenderer) {
    _spriteRenderer = spriteRenderer;
    // Has to be read before a clip plays, since Clear puts back just these two numbers.
    WithLook(spriteRenderer, [&](const auto& look) { _cleanBlock = {look.flash, look.burn}; });
}

void ShaderBehaviour::Hit() {
    Play(m_hit, shell::CustomGameEntry::Get<ShaderManager>()->HitEffect);
}

void ShaderBehaviour::Die() {
    Play(m_burn, shell::CustomGameEntry::Get<ShaderManager>()->DeadBurnEffect);
}

void ShaderBehaviour::Play(engine::Tween& tween, const std::shared_ptr<const engine::AnimationClip>& clip) {
    if (!clip || !_spriteRenderer) return;
    // A second hit during the flash starts the running tween over, so two tweens never write the
    // same values.
    if (tween.IsActive()) return tween.Restart();
    // The tween counts from 0 to the clip's length over that same length, so its value serves as
    // the time to sample. The lambda shares the clip, which keeps it alive if the manager's field
    // changes, and checks the renderer at each step.
    tween = engine::Tween::Float(this, 0, clip->length, clip->length, [clip, renderer = _spriteRenderer](float time) {
        if (renderer) engine::Animator::Sample(*clip, *renderer->GetNode(), time);
    });
}

void ShaderBehaviour::Clear() {
    // Both tweens go first, or a later step would paint over the restored look.
    m_hit.Kill();
    m_burn.Kill();
    WithLook(_spriteRenderer, [&](auto& look) {
        look.flash = _cleanBlock.flash;
        look.burn = _cleanBlock.burn;
    });
}

std::shared_ptr<ShaderBehaviour> ShaderBehaviourExt::AddShaderBehaviour(CustomEntityLogicBase* entityLogic,
                                                                        engine::Graphic* spriteRenderer) {
    return entityLogic->AddBehaviour<ShaderBehaviour>(spriteRenderer);
}

void MultiRenderBehaviour::Run(CustomEntityLogicBase*, engine::SpritePtr sprite,
                               engine::MultiSpriteRenderer* renderer) {
    m_renderer = renderer;
    m_renderer->sprite = std::move(sprite);
    UpdateMesh();
}

void MultiRenderBehaviour::UpdateMesh() {
    if (m_renderer) m_renderer->positions = PositionList;
}

void MultiRenderBehaviour::Clear() {
    PositionList.clear();
    UpdateMesh();
}

} // namespace battle
