/*
 * Gives a node a child that repeats its sprite as a shadow, and plays animations on the child
 * renderers of one material kind. UpdateShadow places and orders the shadow that CreateShadow
 * made. The keys read in Update reach only the animators gathered by the last
 * SelectObjectsWithMaterial.
 */
#include "shell/util/SceneVisuals.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"

namespace shell {

using engine::SpriteRenderer;

void ShadowCreator::CreateShadow() {
    shadowObject = engine::Node::Create("Shadow", GetNode())->AddComponent<SpriteRenderer>();
    // The sprite is copied only here; UpdateShadow renews the colour, place and order.
    if (const auto* caster = GetComponent<SpriteRenderer>()) shadowObject->sprite = caster->sprite;
    shadowObject->color = shadowColor;
    UpdateShadow();
}

void ShadowCreator::UpdateShadow() {
    if (!shadowObject) return;
    shadowObject->GetNode()->SetLocalPosition(shadowOffset);
    shadowObject->GetNode()->SetLocalRotation(0);
    if (const auto* caster = GetComponent<SpriteRenderer>()) {
        shadowObject->color = shadowColor;
        // Follows the caster's current order: 10 with an offset of -1 gives 9.
        shadowObject->sortingOrder = caster->sortingOrder + orderInLayerOffset;
    }
}

void SelectByMaterial::SelectObjectsWithMaterial() {
    effectAnimators.clear();
    for (const SpriteRenderer* renderer : GetComponentsInChildren<SpriteRenderer>(true)) {
        using enum SpriteMaterial;
        // A renderer that is both additive and grey counts as Additive.
        const SpriteMaterial material = renderer->additive ? Additive : renderer->grey ? Grey : Plain;
        auto* animator = renderer->GetComponent<engine::Animator>();
        if (material == targetMaterial && animator) effectAnimators.emplace_back(animator);
    }
}

void SelectByMaterial::Update() {
    using engine::Input, engine::Key;
    // At most one animation starts per frame; H goes before D, and D before F.
    if (Input::GetKeyDown(Key::H))
        PlayAnim("hit");
    else if (Input::GetKeyDown(Key::D))
        PlayAnim("death");
    else if (Input::GetKeyDown(Key::F))
        PlayBoolAnim("ishologram", true);
}

void SelectByMaterial::PlayAnim(std::string_view trigger) const {
    for (engine::Animator* animator : effectAnimators)
        if (animator) animator->SetTrigger(trigger);
}

// When `on` is false the clip name is unused and the animators restart instead.
void SelectByMaterial::PlayBoolAnim(std::string_view clip, bool on) const {
    for (engine::Animator* animator : effectAnimators) {
        if (animator && on)
            animator->Play(clip, true);
        else if (animator)
            animator->Restart();
    }
}

} // namespace shell
