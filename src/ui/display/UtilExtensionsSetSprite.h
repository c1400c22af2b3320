// Puts pictures on images by name. A picture whose collection is not loaded yet arrives in a later frame; a name that
// the game does not know leaves the image as it is.
#pragma once

#include "base/Delegate.h"
#include "base/Enum.h"
#include "base/Ref.h"
#include "base/Task.h"

#include <string>

namespace engine {
class Image;
class ParticleImage;
class SpriteRenderer;
} // namespace engine

namespace ui {

// The description is the collection's name.
VORLEK_ENUM(EAtlasCollection, (Item, "Item"), (Icon, "icon"), (UIStore, "UIStore"), (Talent, "Talent"), (Star, "Star"),
            (Weapon, "Weapon"), (UIElfForm, "UIElfForm"), (Banner, "Banner"));

namespace UtilExtensionsSetSprite {

// The usual way. `success` runs once the sprite is set, `failure` if the image has gone by then.
void SetSpriteByPrefix(engine::Image* image, const std::string& spriteName, base::Action<> success = {},
                       base::Action<> failure = {});
// The same without the complaint about a missing image.
void SetSpriteByName(engine::Image* image, const std::string& spriteName, base::Action<> success = {},
                     base::Action<> failure = {});
void SetSpriteByAddressableRes(engine::SpriteRenderer* renderer, const std::string& spriteName);
void SetParticleImageByAddressableRes(engine::ParticleImage* particles, const std::string& spriteName,
                                      base::Action<> success = {}, base::Action<> failure = {});

// For the large pictures that are in no collection. Each is loaded once and kept.
base::Task<> SetSpriteOfNoAtlas(base::Ref<engine::Image> image, std::string spriteName);

void SetSpriteOfItem(engine::Image* image, int itemId);
void SetAvatarHead(engine::Image* image, int avatarId);
void SetAvatarHeadFrame(engine::Image* image, int avatarId);

// Names are unique, so SetSpriteInIcon needs neither the collection nor the group.
void SetSpriteInIcon(engine::Image* image, EAtlasCollection collection, const std::string& spriteName,
                     const std::string& group = "BusinessAssets");
void SetSpriteInUISprites(engine::Image* image, EAtlasCollection collection, const std::string& spriteName,
                          const std::string& group = "BusinessAssets");

void SetUISpriteGray(engine::Image* image, bool isGray);

} // namespace UtilExtensionsSetSprite

// Every screen calls these, so they also go by the short names: ui::SetSpriteByPrefix(m_Img_Icon, row.Icon).
using UtilExtensionsSetSprite::SetAvatarHead, UtilExtensionsSetSprite::SetAvatarHeadFrame,
    UtilExtensionsSetSprite::SetSpriteByName, UtilExtensionsSetSprite::SetSpriteByPrefix,
    UtilExtensionsSetSprite::SetSpriteOfItem, UtilExtensionsSetSprite::SetSpriteOfNoAtlas,
    UtilExtensionsSetSprite::SetUISpriteGray;

} // namespace ui
