/*
 * Holds the flat list of owned cosmetics and sorts it into one object per type. Both server
 * handlers update the list and then run SetData, which files each record under its type and
 * refreshes the statuses that the red dots rely on.
 */
#include "playerdata/growth/AvatarServerData.h"

#include "playerdata/growth/AvatarTypeServerData.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;
using config::EAvatarType;

void AvatarServerData::avatar(const Json& data) {
    _data = FromJson<Records<Avatar>>(data);
    // Dropping the groups removes cosmetics that the new list no longer holds. A partial update
    // keeps them, as it only adds or replaces records.
    _dataDic.clear();
    SetData();
}

void AvatarServerData::_avatar(const Json& data) {
    for (const auto& changed : FromJson<Records<Avatar>>(data))
        UpsertBy(_data, &Avatar::id, changed);
    SetData();
}

void AvatarServerData::DataUpdated() {
    Snapshot().avatar = _data;
}

FirstCalculators AvatarServerData::AddFirstCalRedDot() {
    const base::Action<> calculate{this, &AvatarServerData::OnCalRedDot};
    return {{EFirstType::Avatar, calculate}, {EFirstType::Main, calculate}, {EFirstType::new_award, calculate}};
}

std::shared_ptr<AvatarTypeServerData> AvatarServerData::GetAvatarTypeServerData(EAvatarType avatarType) const {
    return base::ValueOr(_dataDic, avatarType);
}

int AvatarServerData::GetCurAvatarId(EAvatarType avatarType) {
    const AttributeAvatar worn = DataUtil::GetAvatar();
    const std::string name = base::EnumName(avatarType);
    // The enum's name doubles as the field name in the worn record: character_skin reads the field
    // character_skin. A new type needs a field of the same name, or the default skin is returned.
    if (const int* id = base::FindJsonField<const int>(worn, name)) return *id;
    Logger::Error("AvatarTypeServerData:GetCurAvatarId not found: " + name);
    return AvatarTypeServerData::_defaultSkinId;
}

void AvatarServerData::SetData() {
    for (const auto& owned : _data) {
        const auto type = AvatarTypeServerData::ParseType(*owned);
        if (!type) continue;
        auto& ofType = _dataDic[*type];
        if (!ofType) ofType = std::make_shared<AvatarTypeServerData>(*type);
        ofType->AddData(owned);
    }
    // Statuses come last because they are worked out from the records filed above.
    for (const auto& [type, ofType] : _dataDic)
        ofType->SetStatus();
}

void AvatarServerData::OnCalRedDot() {
    // Called for the red dot that it stores; the returned answer is not needed here.
    for (const auto& [type, ofType] : _dataDic)
        ofType->ExistsShowRedDot();
}

} // namespace playerdata
