// The cosmetics of one type: which are owned, which is worn, and which can be unlocked or starred up. The avatar block
// makes one for each type of which the player owns something, and drops them at the next full list.
#pragma once

#include "config/Enums.h"
#include "server/records/AvatarRecords.h"

#include <map>

namespace config {
class AvatarTypeConfigData;
struct AvatarConfig;
} // namespace config

namespace playerdata {

enum class EAvatarStatus { None = 0, Actived = 1, MaxLevel = 2 };

class AvatarTypeServerData {
public:
    static constexpr int _defaultSkinId = 101;

    const config::EAvatarType AvatarType;
    const config::AvatarTypeConfigData* const AvatarTypeConfigData; // null for a type without rows

    explicit AvatarTypeServerData(config::EAvatarType avatarType);

    // Logs a type name that it does not know.
    static std::optional<config::EAvatarType> ParseType(const server::Avatar& avatar);
    void AddData(const std::shared_ptr<server::Avatar>& avatar);
    void SetStatus();

    server::Records<server::Avatar> GetAvatarList() const;
    std::shared_ptr<server::Avatar> GetAvatar(int avatarId) const;
    bool HasAvatar(int avatarId) const { return _AvatarDic.contains(avatarId); }
    EAvatarStatus GetStatus(int avatarId) const;
    bool HasMaxLevel(int avatarId) const { return GetStatus(avatarId) == EAvatarStatus::MaxLevel; }
    bool IsLock(int avatarId) const { return GetStatus(avatarId) == EAvatarStatus::None; }
    bool IsWearing(int avatarId) const { return avatarId == GetCurAvatarId(); }
    static bool IsDefaultSkin(int avatarId) { return avatarId == _defaultSkinId; }
    bool CanActive(int avatarId) const;
    bool CanUpgrade(int avatarId) const;
    // Every avatar of the type, in the order of the skin screens.
    std::vector<int> SortedAvatarIds() const;

    const config::AvatarConfig* GetAvatarConfigByZeroStar(int avatarId) const { return Row(avatarId, 0); }
    // At the owned star, or at star 0.
    const config::AvatarConfig* GetAvatarConfigByServer(int avatarId) const;
    std::string GetAvatarSpine(int avatarId) const;
    std::string GetAvatarIcon(int avatarId) const;

    // The worn one; null or empty when it is not owned.
    int GetCurAvatarId() const;
    std::shared_ptr<server::Avatar> GetCurAvatar() const { return GetAvatar(GetCurAvatarId()); }
    const config::AvatarConfig* GetCurAvatarConfig() const;
    const config::AvatarConfig* GetCurAvatarConfigByZeroStar() const;
    std::string GetCurAvatarSpine() const;
    std::string GetCurAvatarBackSpine() const;

    // Also stores the type's red dot, if it has one.
    bool ExistsShowRedDot() const;

private:
    std::vector<int> Ids() const;
    const config::AvatarConfig* Row(int avatarId, int star) const;
    void AddStatusDic(int avatarId, EAvatarStatus status) { _AvatarStatus[avatarId] = status; }

    std::map<int, EAvatarStatus> _AvatarStatus;
    std::map<int, std::shared_ptr<server::Avatar>> _AvatarDic;
};

} // namespace playerdata
