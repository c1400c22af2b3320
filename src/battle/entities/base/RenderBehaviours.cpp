#include "battle/entities/base/RenderBehaviours.h"

#include "battle/entities/base/ShaderManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/registry/CustomGameEntry.h"

namespace battle {

void ScaleOnceBehaviour::Run(CustomEntityLogicBase* entityLogic, float startScale, float endScale, float scaleTime) {
    engine::Node* node = entityLogic->GetNode();
    const auto remove = [entityLogic] { entityLogic->RemoveBehaviour<ScaleOnceBehaviour>(); };
    node->SetLocalScale(scaleTime > 0 ? startScale : endScale);
    if (scaleTime > 0)
        _tweener = engine::Tween::Scale(node, endScale, scaleTime).SetTarget(this).OnComplete({this, remove});
    else
        remove(); // An earlier one, whose tween would undo this.
}

void ShaderBehaviour::Run(CustomEntityLogicBase*, engine::SpriteRenderer* spriteRenderer) {
    _spriteRenderer = spriteRenderer;
    if (spriteRenderer) _cleanBlock = {spriteRenderer->flash, spriteRenderer->burn};
}

void ShaderBehaviour::Hit() {
    Play(m_hit, shell::CustomGameEntry::Get<ShaderManager>()->HitEffect);
}

void ShaderBehaviour::Die() {
    Play(m_burn, shell::CustomGameEntry::Get<ShaderManager>()->DeadBurnEffect);
}

void ShaderBehaviour::Play(engine::Tween& tween, const std::shared_ptr<const engine::AnimationClip>& clip) {
    if (!clip || !_spriteRenderer) return;
    if (tween.IsActive()) return tween.Restart();
    tween = engine::Tween::Float(this, 0, clip->length, clip->length, [clip, renderer = _spriteRenderer](float time) {
        if (renderer) engine::Animator::Sample(*clip, *renderer->GetNode(), time);
    });
}

void ShaderBehaviour::Clear() {
    m_hit.Kill();
    m_burn.Kill();
    if (!_spriteRenderer) return;
    _spriteRenderer->flash = _cleanBlock.flash;
    _spriteRenderer->burn = _cleanBlock.burn;
}

std::shared_ptr<ShaderBehaviour> ShaderBehaviourExt::AddShaderBehaviour(CustomEntityLogicBase* entityLogic,
                                                                        engine::SpriteRenderer* spriteRenderer) {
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
