/*
 * Dresses a figure in a skin's skeleton and puts a blade or another weapon in its hand. The public
 * methods turn ids or the player's own data into a skeleton name and an icon name, and Dress
 * applies both. An empty name travels through as a sign to leave that part alone.
 */
#include "ui/display/UICharacterComp.h"

#include "config/content/AvatarTables.h"
#include "config/content/WeaponTables.h"
#include "config/loading/GameTables.h"
#include "engine/animation/Animator.h"
#include "playerdata/growth/AvatarServerData.h"
#include "shell/data/DataUtil.h"
#include "shell/util/AnimationUtil.h"
#include "ui/Controls.h"

namespace ui {
namespace {

using config::EAvatarType;

std::string BladeIcon(int bladeSkinId) {
    const config::AvatarConfig* row = config::Tb().TbAvatar->GetEntity(EAvatarType::blade_skin, bladeSkinId);
    return row ? row->Icon : std::string();
}

} // namespace

void UICharacterComp::SetCharacterPlayer() {
    const auto skins =
        server::Block<playerdata::AvatarServerData>().GetAvatarTypeServerData(EAvatarType::character_skin);
    // Without the skin data no names are known, so the figure keeps its skeleton and icon, and the
    // blade is shown.
    if (!skins) {
        Dress({}, true, {});
        return;
    }
    Dress(isBackSpine ? skins->GetCurAvatarBackSpine() : skins->GetCurAvatarSpine(), true,
          BladeIcon(shell::DataUtil::GetAvatar().blade_skin));
}

void UICharacterComp::SetOtherPlayer(int characterSkinId, int bladeSkinId) {
    Dress(SkeletonOf(characterSkinId), true, BladeIcon(bladeSkinId));
}

void UICharacterComp::SetOtherPlayer(const server::AttributeAvatar* avatar) {
    if (avatar) SetOtherPlayer(avatar->character_skin, avatar->blade_skin);
}

void UICharacterComp::SetOtherPlayerHoldWeapon(const server::AttributeAvatar* avatar, int weaponId) {
    if (!avatar) return;
    const config::WeaponConfig* weapon = config::Tb().TbWeapon->GetOrDefault(weaponId);
    Dress(SkeletonOf(avatar->character_skin), false, weapon ? weapon->Icon : std::string());
}

void UICharacterComp::OnEnable() {
    if (AutoLoadSelfPlayer) SetCharacterPlayer();
}

std::string UICharacterComp::SkeletonOf(int characterSkinId) const {
    const config::AvatarConfig* row = config::Tb().TbAvatar->GetEntity(EAvatarType::character_skin, characterSkinId);
    if (!row) return {};
    return isBackSpine ? row->BackSpine : row->Spine;
}

// Takes its strings by value, since it goes on after the caller has returned. The restart comes
// before the binding: it ends the earlier run, whose skeleton could otherwise arrive late and
// replace this one's.
base::Task<> UICharacterComp::Dress(std::string skeleton, bool holdsBlade, std::string heldIcon) {
    m_request.Restart();
    co_await base::BindTo(m_request);
    SetShown(_blade, holdsBlade);
    SetShown(_bullet, !holdsBlade);
    if (!skeleton.empty())
        co_await shell::Util::SetSkeletonDataAsset(_characterAvatar, skeleton, defaultAnimName, true);

    // Sizing waits for the callback because the sprite may arrive in a later frame, and until then
    // the old sprite's size would be taken. _bullet may be unset, hence the test.
    if (engine::Image* held = holdsBlade ? _blade : _bullet)
        SetSpriteByPrefix(held, heldIcon, {held, [held] { held->SetNativeSize(); }});
}

} // namespace ui
