/*
 * Joins the owned records of one cosmetic type with its configuration rows. AddData files the
 * records, after which SetStatus must run, because the maximum-level checks, and with them the
 * upgrade check and the sort order, read the stored status and not the star. The worn id comes
 * from the attribute record, so it can name a cosmetic that is not among the owned ones.
 */
#include "playerdata/growth/AvatarTypeServerData.h"

#include "config/content/AvatarTables.h"
#include "playerdata/growth/AvatarServerData.h"
#include "server/routing/BlockSupport.h"
#include "server/routing/ItemServerData.h"

namespace playerdata {

using namespace server;
using config::AvatarConfig;
using config::EAvatarType;

namespace {

// No row means no price to pay, which counts as not affordable, so a missing configuration never
// lights a red dot.
bool CanPay(const AvatarConfig* row) {
    return row && HasItems(row->UpgradeItemCost, row->UpgradeItemAmount);
}

// The column is a pointer to member, which lets the icon and spine getters share one null check.
std::string TextOf(const AvatarConfig* row, std::string AvatarConfig::* column) {
    return row ? row->*column : std::string();
}

} // namespace

AvatarTypeServerData::AvatarTypeServerData(EAvatarType avatarType)
    : AvatarType(avatarType), AvatarTypeConfigData(Tb().TbAvatar->GetAvatarTypeConfigData(avatarType)) {}

std::optional<EAvatarType> AvatarTypeServerData::ParseType(const Avatar& avatar) {
    const auto type = base::ParseEnum<EAvatarType>(avatar.avatar_type);
    if (!type) Logger::Error("AvatarServerData:AvatarType not found: " + avatar.avatar_type);
    return type;
}

void AvatarTypeServerData::AddData(const std::shared_ptr<Avatar>& avatar) {
    // A record of another type is ignored, and a later one with the same avatar id replaces the
    // earlier.
    if (ParseType(*avatar) == AvatarType) _AvatarDic[avatar->avatar_id] = avatar;
}

// Walks the configured ids, not the owned ones, so locked cosmetics get a status too. With a
// maximum of 5, star 5 is MaxLevel, stars 0 to 4 are Actived, and a negative star or no record is
// None. Without configuration the id list is empty, so the null pointer is never reached in the
// loop.
void AvatarTypeServerData::SetStatus() {
    for (const int id : Ids()) {
        const auto owned = GetAvatar(id);
        if (owned && owned->star >= AvatarTypeConfigData->GetStarMax(id))
            AddStatusDic(id, EAvatarStatus::MaxLevel);
        else
            AddStatusDic(id, owned && owned->star >= 0 ? EAvatarStatus::Actived : EAvatarStatus::None);
    }
}

std::vector<int> AvatarTypeServerData::Ids() const {
    return AvatarTypeConfigData ? AvatarTypeConfigData->GetAvatarIdList() : std::vector<int>();
}

const AvatarConfig* AvatarTypeServerData::Row(int avatarId, int star) const {
    return AvatarTypeConfigData ? AvatarTypeConfigData->GetAvatarConfig(avatarId, star) : nullptr;
}

Records<Avatar> AvatarTypeServerData::GetAvatarList() const {
    return ValuesOf(_AvatarDic);
}

std::shared_ptr<Avatar> AvatarTypeServerData::GetAvatar(int avatarId) const {
    return base::ValueOr(_AvatarDic, avatarId);
}

EAvatarStatus AvatarTypeServerData::GetStatus(int avatarId) const {
    return base::ValueOr(_AvatarStatus, avatarId);
}

// The unlock price is in the star 0 row.
bool AvatarTypeServerData::CanActive(int avatarId) const {
    return !HasAvatar(avatarId) && CanPay(Row(avatarId, 0));
}

bool AvatarTypeServerData::CanUpgrade(int avatarId) const {
    // The price of the next star is in the row of the star already owned.
    return HasAvatar(avatarId) && !HasMaxLevel(avatarId) && CanPay(GetAvatarConfigByServer(avatarId));
}

// The tuple is compared from left to right and sorted in descending order, so maxed ones lead,
// then owned, then those that can be unlocked or upgraded, then higher quality. The default skin
// comes after its equals. The id is negated to put smaller ids first: -102 is greater than -103,
// so 102 precedes 103.
std::vector<int> AvatarTypeServerData::SortedAvatarIds() const {
    const auto merit = [this](int id) {
        const AvatarConfig* row = Row(id, 0);
        const auto owned = GetAvatar(id);
        return std::tuple(HasMaxLevel(id), HasAvatar(id), CanActive(id), CanUpgrade(id), row ? row->Quality : 0,
                          !IsDefaultSkin(id), owned ? owned->star : 0, -id);
    };
    std::vector<int> ids = Ids();
    std::ranges::stable_sort(ids, std::greater(), merit);
    return ids;
}

const AvatarConfig* AvatarTypeServerData::GetAvatarConfigByServer(int avatarId) const {
    const auto owned = GetAvatar(avatarId);
    return Row(avatarId, owned ? owned->star : 0);
}

std::string AvatarTypeServerData::GetAvatarSpine(int avatarId) const {
    return TextOf(Row(avatarId, 0), &AvatarConfig::Spine);
}

std::string AvatarTypeServerData::GetAvatarIcon(int avatarId) const {
    return TextOf(Row(avatarId, 0), &AvatarConfig::Icon);
}

int AvatarTypeServerData::GetCurAvatarId() const {
    return AvatarServerData::GetCurAvatarId(AvatarType);
}

const AvatarConfig* AvatarTypeServerData::GetCurAvatarConfig() const {
    // The ownership check matters because GetAvatarConfigByServer would otherwise fall back to the
    // star 0 row for a worn id that is not owned.
    return GetCurAvatar() ? GetAvatarConfigByServer(GetCurAvatarId()) : nullptr;
}

const AvatarConfig* AvatarTypeServerData::GetCurAvatarConfigByZeroStar() const {
    return GetCurAvatar() ? Row(GetCurAvatarId(), 0) : nullptr;
}

std::string AvatarTypeServerData::GetCurAvatarSpine() const {
    return TextOf(GetCurAvatarConfigByZeroStar(), &AvatarConfig::Spine);
}

std::string AvatarTypeServerData::GetCurAvatarBackSpine() const {
    return TextOf(GetCurAvatarConfigByZeroStar(), &AvatarConfig::BackSpine);
}

// One cosmetic that can be unlocked or upgraded is enough. The three types below have a dot to
// store; for the others the caller just gets the answer.
bool AvatarTypeServerData::ExistsShowRedDot() const {
    const bool shows = std::ranges::any_of(Ids(), [this](int id) { return CanActive(id) || CanUpgrade(id); });
    if (AvatarType == EAvatarType::character_skin) SetRedDot(ERedDotSingleType::CharacterSkin, shows);
    if (AvatarType == EAvatarType::blade_skin) SetRedDot(ERedDotSingleType::BladeSkin, shows);
    if (AvatarType == EAvatarType::spirit_skin) SetRedDot(ERedDotSingleType::SpiritSkin, shows);
    return shows;
}

} // namespace playerdata
