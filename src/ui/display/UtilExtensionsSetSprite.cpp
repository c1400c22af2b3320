/*
 * Turns a sprite name into a picture on an image, sprite renderer or particle image. Most calls
 * meet in SetFromAtlas, which looks the name up in the atlas group and hands the sprite collection
 * component an object that carries the display and the callbacks. SetSpriteOfNoAtlas goes round
 * this with its own store of loaded sprites. SetSpriteInUISprites builds the path itself and falls
 * back on the lookup by name.
 */
#include "ui/display/UtilExtensionsSetSprite.h"

#include "base/Context.h"
#include "config/content/AvatarTables.h"
#include "config/content/ItemTables.h"
#include "config/loading/GameTables.h"
#include "engine/asset/Assets.h"
#include "engine/widgets/Image.h"
#include "startup/assets/SpriteCollectionComponent.h"
#include "startup/launch/GameEntry.h"
#include "startup/runtime/AddressableRes.h"
#include "startup/runtime/AssetUtility.h"
#include "startup/runtime/AwaitableExtensions.h"
#include "startup/runtime/Logger.h"

namespace ui::UtilExtensionsSetSprite {
namespace {

using startup::GameEntry;
using startup::Logger;

// One shared store, by sprite name. Nothing here takes an entry out.
struct LooseSprites {
    std::map<std::string, engine::SpritePtr> _dynLoadedSprite;
};

bool Exists(const engine::Image* image) {
    if (!image) Logger::Error("Image Component is Null !");
    return image != nullptr;
}

// Setter is the kind of wait object that fits the display. An empty name, or one that is not in
// the atlas group, ends here with neither callback run, so a caller can't count on hearing from
// one of them.
template <class Setter, class Display>
void SetFromAtlas(Display* display, const std::string& spriteName, base::Action<> success, base::Action<> failure) {
    if (spriteName.empty()) return;
    const auto* info = base::Deref(GameEntry::AddressableRes())
                           .GetAddressableResInfo(startup::EAddressableResGroup::Atlas, spriteName);
    if (!info) return engine::Assets::NoteMissing(spriteName);
    GameEntry::SpriteCollection()->SetSprite(
        Setter::Create(display, info->SpriteCollectionPath, info->ResPath, std::move(success), std::move(failure)));
}

void SetAvatarIcon(engine::Image* image, config::EAvatarType type, int avatarId) {
    if (const config::AvatarConfig* row = config::Tb().TbAvatar->GetEntity(type, avatarId))
        SetSpriteByName(image, row->Icon);
}

} // namespace

void SetSpriteByPrefix(engine::Image* image, const std::string& spriteName, base::Action<> success,
                       base::Action<> failure) {
    if (Exists(image)) SetSpriteByName(image, spriteName, std::move(success), std::move(failure));
}

void SetSpriteByName(engine::Image* image, const std::string& spriteName, base::Action<> success,
                     base::Action<> failure) {
    SetFromAtlas<startup::WaitSetImage>(image, spriteName, std::move(success), std::move(failure));
}

void SetSpriteByAddressableRes(engine::SpriteRenderer* renderer, const std::string& spriteName) {
    SetFromAtlas<startup::WaitSetSpriteRenderer>(renderer, spriteName, {}, {});
}

void SetParticleImageByAddressableRes(engine::ParticleImage* particles, const std::string& spriteName,
                                      base::Action<> success, base::Action<> failure) {
    SetFromAtlas<startup::WaitSetParticleImage>(particles, spriteName, std::move(success), std::move(failure));
}

// The image is a Ref because it can go while the picture loads, so it is tested again after the
// wait. The picture is stored either way and serves the next call.
base::Task<> SetSpriteOfNoAtlas(base::Ref<engine::Image> image, std::string spriteName) {
    if (!Exists(image)) co_return;
    auto& loaded = base::Static<LooseSprites>()._dynLoadedSprite;
    if (!loaded.contains(spriteName)) {
        // A name without an entry is taken as the path itself.
        const std::string path =
            base::Deref(GameEntry::AddressableRes()).GetSpritePathNoAtlas(spriteName).value_or(spriteName);
        // Two calls for the same name may both load it before either stores it. emplace then keeps
        // the first, and both images get that sprite from the store.
        loaded.emplace(spriteName, co_await startup::AwaitableExtensions::LoadAssetAsync<engine::Sprite>(path));
    }
    if (image) image->sprite = loaded.at(spriteName);
}

void SetSpriteOfItem(engine::Image* image, int itemId) {
    const config::ItemConfig* row = config::Tb().TbItem->GetOrDefault(itemId);
    if (!row) return Logger::Error(fmt::format("无效的ItemId:{}", itemId));
    if (row->Icon.empty()) return Logger::Warning(fmt::format("Item没有配置有效Icon,ItemId:{}", itemId));
    SetSpriteByPrefix(image, row->Icon);
}

void SetAvatarHead(engine::Image* image, int avatarId) {
    SetAvatarIcon(image, config::EAvatarType::head_icon, avatarId);
}

void SetAvatarHeadFrame(engine::Image* image, int avatarId) {
    SetAvatarIcon(image, config::EAvatarType::head_frame, avatarId);
}

void SetSpriteInIcon(engine::Image* image, EAtlasCollection collection, const std::string& spriteName,
                     const std::string& group) {
    SetSpriteByName(image, spriteName);
}

void SetSpriteInUISprites(engine::Image* image, EAtlasCollection collection, const std::string& spriteName,
                          const std::string& group) {
    namespace paths = startup::AssetUtility::UI;
    const std::string folder = base::EnumDescription(collection);
    // Used at once when the asset is missing, and handed on as the failure action, which may run
    // later; so it holds a copy of the name and a Ref to the image.
    const auto fallBack = [target = base::Ref(image), spriteName] {
        Logger::Error("设置Icon失败！找不到资源：" + spriteName);
        SetSpriteByPrefix(target, spriteName);
    };
    // The enum's description serves as the folder: for the collection Icon and a sprite named
    // hero, the part passed on is icon/hero.
    const std::string spritePath = paths::GetSpritePathInUISprites(group, folder + "/" + spriteName);
    if (!engine::Assets::Has(spritePath)) return fallBack();
    GameEntry::SpriteCollection()->SetSprite(
        startup::WaitSetImage::Create(image, paths::GetSpriteCollectionPath(group, folder), spritePath, {}, fallBack));
}

void SetUISpriteGray(engine::Image* image, bool isGray) {
    if (Exists(image)) image->grey = isGray;
}

} // namespace ui::UtilExtensionsSetSprite
