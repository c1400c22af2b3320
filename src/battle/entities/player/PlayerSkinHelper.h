// Dresses the hero in the worn skin and blade, and plays his clips and slashes. It sits on his child "player_skin" for
// the life of the pooled instance.
#pragma once

#include "base/Task.h"
#include "engine/scene/Component.h"

namespace config {
struct AvatarConfig;
}
namespace engine {
class Animator;
class SpriteRenderer;
} // namespace engine

namespace battle {

class PlayerSkinHelper : public engine::Component {
public:
    // The three slashes; each is switched off until its strike, and may be null.
    base::Ref<engine::Node> BladeEffectObject1, BladeEffectObject2, BladeEffectObject3;

    // Without a row, that part keeps the template's look. The loads end with `showing`.
    base::Task<> Init(base::Owner showing, const config::AvatarConfig* skinAvatar,
                      const config::AvatarConfig* bladeAvatar);

    // Off while a transformation stands in for him.
    bool IsSkinSkinDisabled() const { return _isSkinDisabled; }
    void EnableSkin();
    void DisableSkin();

    void PlayAnim(const char* stateName);
    // Passes of the present clip; 0 without an animator.
    float AnimProgress() const;
    static void PlayEffect(engine::Node* effect);
    static void HideEffect(engine::Node* effect);

private:
    base::Task<> LoadSkinAvatar(base::Owner showing, const config::AvatarConfig* avatar);
    base::Task<> LoadBladeAvatar(base::Owner showing, const config::AvatarConfig* avatar);
    base::Task<> LoadEffectAsset(base::Owner showing, int entityId, base::Ref<engine::Node>* slot);

    bool _isSkinDisabled = false;
    base::Ref<engine::Animator> _skinAnimator;
    base::Ref<engine::SpriteRenderer> _bladeRenderer;
    base::Ref<engine::Node> _effectRoot;
    const char* m_stateName = "";
};

} // namespace battle
