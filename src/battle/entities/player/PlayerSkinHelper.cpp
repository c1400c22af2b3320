/*
 * Swaps the hero's skeleton, blade picture and slash effects for the worn ones, and plays clips on
 * the result. Init finds the parts in the template, then loads the skin and after it the blade
 * with its slashes, one load at a time. The last clip asked for is remembered, so that hiding him
 * and showing him again can pick it up. Loaded slashes stay hidden until a strike shows them.
 */
#include "battle/entities/player/PlayerSkinHelper.h"

#include "battle/entities/managers/EntityManagerUtil.h"
#include "config/content/AvatarTables.h"
#include "engine/animation/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/constants/AssetNames.h"
#include "shell/util/AnimationUtil.h"
#include "shell/util/Preloading.h"
#include "startup/runtime/AssetUtility.h"
#include "ui/display/UtilExtensionsSetSprite.h"

namespace battle {

using namespace shell::BusinessConstants;

base::Task<> PlayerSkinHelper::Init(base::Owner showing, const config::AvatarConfig* skinAvatar,
                                    const config::AvatarConfig* bladeAvatar) {
    GetNode()->GetOrAddComponent<engine::SortingGroup>()->sortingOrder = RenderOrder::Player;
    _skinAnimator = GetComponentInChildren<engine::Animator>();
    const auto* hand = GetComponentInChildren<engine::BoneFollower>();
    _bladeRenderer = hand ? hand->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
    _effectRoot = GetNode()->FindDescendant("effectroot");
    co_await LoadSkinAvatar(showing, skinAvatar);
    co_await LoadBladeAvatar(showing, bladeAvatar);
}

base::Task<> PlayerSkinHelper::LoadSkinAvatar(base::Owner /*showing*/, const config::AvatarConfig* avatar) {
    if (!_skinAnimator) co_return;
    if (avatar) {
        // The animator is off while its controller and skeleton are exchanged, so that it does not
        // run with one new and one old.
        _skinAnimator->SetEnabled(false);
        co_await shell::Util::SetAnimController(_skinAnimator, avatar->AnimatorName);
        co_await shell::Util::SetSkeletonDataAsset(_skinAnimator, avatar->BackSpine);
    }
    // Reached without a row as well, which wakes an animator that an interrupted load has left
    // off.
    _skinAnimator->SetEnabled(true);
}

base::Task<> PlayerSkinHelper::LoadBladeAvatar(base::Owner showing, const config::AvatarConfig* avatar) {
    if (!avatar) co_return;
    if (_bladeRenderer) ui::UtilExtensionsSetSprite::SetSpriteByAddressableRes(_bladeRenderer, avatar->Icon);
    co_await LoadEffectAsset(showing, avatar->BladeEffectId1, &BladeEffectObject1);
    co_await LoadEffectAsset(showing, avatar->BladeEffectId2, &BladeEffectObject2);
    co_await LoadEffectAsset(showing, avatar->BladeEffectId3, &BladeEffectObject3);
}

base::Task<> PlayerSkinHelper::LoadEffectAsset(base::Owner /*showing*/, int entityId, base::Ref<engine::Node>* slot) {
    engine::Destroy(*slot); // The last run's.
    const std::string* asset = EntityManagerUtil::AssetNameOf(entityId);
    // An unknown id, or a template without the root, ends here with nothing loaded; PlayEffect and
    // HideEffect accept a null slash.
    if (!asset || !_effectRoot) co_return;
    *slot = co_await shell::ResourceComponentExtension::LoadAssetAsync(
        startup::AssetUtility::Entity::GetEntityAsset(AssetGroup::BusinessAssets, *asset), _effectRoot);
    if (!*slot) co_return;
    (*slot)->SetLocalPosition({0, 0, 0});
    HideEffect(*slot);
}

// The animator forgets its clip while it is off.
void PlayerSkinHelper::EnableSkin() {
    // The node must be active before the clip is played. Only a skin that was disabled gets the
    // replay, so a second call does not restart the clip. If "move" was asked for while he was
    // hidden, "move" is what plays.
    GetNode()->SetActive(true);
    if (std::exchange(_isSkinDisabled, false)) PlayAnim(m_stateName);
}

void PlayerSkinHelper::DisableSkin() {
    // PlayerRestState reads this flag and starts no strike while it is set.
    _isSkinDisabled = true;
    GetNode()->SetActive(false);
}

void PlayerSkinHelper::PlayAnim(const char* stateName) {
    // Only the pointer is kept, so the name must outlive its use here; the hero's states pass
    // string literals.
    m_stateName = stateName;
    if (_skinAnimator) _skinAnimator->Play(stateName);
}

float PlayerSkinHelper::AnimProgress() const {
    return _skinAnimator ? _skinAnimator->NormalizedTime() : 0;
}

void PlayerSkinHelper::PlayEffect(engine::Node* effect) {
    if (effect) effect->SetActive(true);
}

void PlayerSkinHelper::HideEffect(engine::Node* effect) {
    if (effect) effect->SetActive(false);
}

} // namespace battle
