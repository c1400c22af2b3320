/*
 * Runs the selection, the buttons and the redraw that the skin pages share. A tap on a card, a
 * wear or break event, or the page itself leads to ShowView, which looks up the selected skin's
 * row, draws the buttons and stars, and then calls the page's own ShowSkin and SpawnItem. The
 * buttons send a command or open the star screen and draw nothing themselves; the event brings the
 * new state back. A change in the amount of material takes a shorter path, through ShowCostState
 * and each card's ShowHeldMarks, and leaves the list alone.
 */
#include "screens/character/skins/SkinPicker.h"

#include "config/content/AvatarTables.h"
#include "config/content/ItemTables.h"
#include "playerdata/growth/AvatarServerData.h"
#include "screens/character/Display.h"
#include "screens/character/skins/UIElfSkinUpStar.h"
#include "server/commands/WebApi.h"
#include "server/reddot/EventTypes.h"

namespace screens {

using ui::UIExtension::OpenTips;

std::shared_ptr<playerdata::AvatarTypeServerData> SkinPicker::Skins() const {
    return server::Block<playerdata::AvatarServerData>().GetAvatarTypeServerData(m_AvatarType);
}

void SkinPicker::OnRegisterEvent() {
    Listen(server::EFirstType::AvatarWear, {this, &SkinPicker::ShowView});
    Listen(server::EFirstType::AvatarBreak, {this, &SkinPicker::ShowView});
}

// std::exchange stores the new id and returns the old one. With 1 selected, a tap on 3 stores 3
// and compares 1 with 3, so the view is redrawn; a second tap on 3 compares 3 with 3 and stops.
// The flag is up just for this one ShowView, so later redraws from events scroll to the selected
// skin again.
void SkinPicker::OnSelectSkin(int avatarId) {
    if (std::exchange(CurSelectAvatarId, avatarId) == avatarId) return;
    _picked = true;
    ShowView();
    _picked = false;
}

// Sets _curSkinConfig first, since ShowCostState and the button handlers read it. Without a row
// for the selected id it logs and leaves the controls as they are.
void SkinPicker::ShowView() {
    const auto skins = Skins();
    _curSkinConfig = skins ? skins->GetAvatarConfigByServer(CurSelectAvatarId) : nullptr;
    if (!_curSkinConfig) return Logger::Error("curSkinConfig is null");
    const bool isOwned = !skins->IsLock(CurSelectAvatarId);
    SetShown(m_Trans_Active, isOwned);
    SetShown(m_Trans_UnActive, !isOwned);
    // A new amount of the material calls ShowCostState and not ShowView, so the list is neither
    // rebuilt nor scrolled when the player gains or spends some.
    FollowAmounts(m_amounts, {_curSkinConfig->UpgradeItemCost}, {this, &SkinPicker::ShowCostState});
    ShowCostState();
    ShowStars(m_UIStarComp, _curSkinConfig->Star);
    ShowSkin(*_curSkinConfig, isOwned);

    // The ids must be in the field before SpawnItem, because the pages read their count and their
    // cards from it. The index is the place in this sorted list: with ids 4, 7, 2 and 2 selected
    // it is 2. An id that is not in the list scrolls to 0.
    _allSkinIds = skins->SortedAvatarIds();
    const auto selected = std::ranges::find(_allSkinIds, CurSelectAvatarId);
    SpawnItem(_picked                         ? kKeepScroll
              : selected == _allSkinIds.end() ? 0
                                              : static_cast<int>(selected - _allSkinIds.begin()));
}

// Also runs as the callback for amounts, outside ShowView, so it fetches the skins again and
// checks both pointers. ShowActive and ShowUnActive rely on that check and make none of their own.
void SkinPicker::ShowCostState() {
    const auto skins = Skins();
    if (!skins || !_curSkinConfig) return;
    skins->IsLock(CurSelectAvatarId) ? ShowUnActive() : ShowActive();
}

void SkinPicker::ShowActive() {
    const auto skins = Skins();
    const int id = CurSelectAvatarId;
    SetShown(m_Btn_Wear, !skins->IsWearing(id));
    // At the top level the star button is hidden, and the max mark takes its place unless the skin
    // is the default one, which then shows neither. Below the top level the star button shows and
    // the mark does not.
    SetShown(m_Trans_Max, skins->HasMaxLevel(id) && !skins->IsDefaultSkin(id));
    SetShown(m_Btn_StarUp, !skins->HasMaxLevel(id));
    ShowRedDot(m_Btn_StarUp, skins->CanUpgrade(id));
}

void SkinPicker::ShowUnActive() {
    const bool canActivate = Skins()->CanActive(CurSelectAvatarId);
    SetText(m_TxtM_ConfigCount, shell::Util::FormatInt(_curSkinConfig->UpgradeItemAmount));
    shell::DataUtil::SetItemIcon(_curSkinConfig->UpgradeItemCost, m_Img_UnActiveCost);
    // Two labels share one place, one for enough material and one for too little. The one that is
    // shown is also the one that gets the number.
    SetShown(m_TxtM_had, canActivate);
    SetShown(m_TxtM_hadShort, !canActivate);
    SetText(canActivate ? m_TxtM_had : m_TxtM_hadShort,
            shell::Util::FormatInt(OwnedAmount(_curSkinConfig->UpgradeItemCost)));
    ShowRedDot(m_Btn_Active, canActivate);
}

// The tip with numbers is for a skin that the player lacks and that has a row; in the other
// refusals there is no activation cost to quote, so the short tip is used.
void SkinPicker::Btn_ActiveEvent() {
    if (!Skins()->CanActive(CurSelectAvatarId)) {
        if (Skins()->HasAvatar(CurSelectAvatarId) || !_curSkinConfig) return OpenTips("Activation Conditions Not Met");
        // What it takes, and what the player has of it.
        const config::ItemConfig* cost = Tb().TbItem->GetOrDefault(_curSkinConfig->UpgradeItemCost);
        return OpenTips(base::Format("Activation Conditions Not Met: {0} {1} needed, {2} owned.",
                                     shell::Util::FormatInt(_curSkinConfig->UpgradeItemAmount),
                                     cost ? cost->Name : std::string("pieces"),
                                     shell::Util::FormatInt(OwnedAmount(_curSkinConfig->UpgradeItemCost))));
    }
    // Activation uses the same command as a star-up. The page is redrawn by the AvatarBreak event,
    // not here.
    server::Api().avatar_break(m_AvatarType, CurSelectAvatarId);
}

void SkinPicker::Btn_WearEvent() {
    if (!Skins()->HasAvatar(CurSelectAvatarId)) return OpenTips("This Skin Not Activated");
    server::Api().avatar_wear(m_AvatarType, CurSelectAvatarId);
}

void SkinPicker::Btn_StarUpEvent() {
    if (Skins()->HasMaxLevel(CurSelectAvatarId)) return OpenTips("Max Level");
    OpenForm(EUIFormId::UIElfSkinUpStar, SkinUpStarData{CurSelectAvatarId, m_AvatarType});
}

// Added once, yet right for a card that is reused: the handler reads _avatarId and m_picker at the
// time of the click, so it follows the latest Init.
void SkinCell::OnCreate() {
    m_BtnSelect->onClick.Add({this, [this] { m_picker->OnSelectSkin(_avatarId); }});
}

// The picker's Skins() must not be null here, which ShowView ensures before it calls SpawnItem.
// The id and the picker are stored first because ShowHeldMarks reads them from the fields.
void SkinCell::Init(int avatarId, SkinPicker& picker) {
    _avatarId = avatarId;
    m_picker = &picker;
    const auto skins = picker.Skins();
    SetShown(m_WearObj, skins->IsWearing(avatarId));
    SetShown(m_SelectObj, avatarId == picker.CurSelectAvatarId);
    SetShown(m_LockObj, skins->IsLock(avatarId));
    const config::AvatarConfig* skin = skins->GetAvatarConfigByServer(avatarId);
    if (!skin) return;
    ShowStars(m_StarComp, skin->Star);
    ui::SetSpriteByName(m_IconImg, skins->GetAvatarIcon(avatarId));
    FollowAmounts(m_amounts, {skin->UpgradeItemCost}, {this, &SkinCell::ShowHeldMarks});
    ShowHeldMarks();
}

void SkinCell::ShowHeldMarks() {
    const auto skins = m_picker ? m_picker->Skins() : nullptr;
    const config::AvatarConfig* skin = skins ? skins->GetAvatarConfigByServer(_avatarId) : nullptr;
    if (skin) ShowMarks(skin->Quality, skins->CanActive(_avatarId), skins->CanUpgrade(_avatarId));
}

} // namespace screens
