/*
 * Sorts the cosmetics by kind and finds them by id and star. The TbAvatar constructor parses the
 * kind of each row and hands the row to that kind's AvatarTypeConfigData, whose Add updates the
 * containers together. A lookup goes the same way: first the kind, then the cosmetic within it.
 * The containers hold pointers to the table's rows, so they are of use only while the table lives.
 */
#include "config/content/AvatarTables.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "config/ConfigUtil.h"
#include "config/table/RowQueries.h"

namespace config {

namespace {

// A member's name or a number, with any blanks round it.
std::optional<EAvatarType> ParseKind(std::string_view text) {
    // A number is tried first and cast as it is; other text is trimmed and matched with the member
    // names.
    if (const auto number = base::ParseInt(text)) return static_cast<EAvatarType>(*number);
    return base::ParseEnum<EAvatarType>(base::Trim(text));
}

} // namespace

void AvatarConfig::PostInit() {
    // Pairs Attribute1 with Amount1, up to 3, so that readers can loop over AttrList.
    AttrList = ConfigUtil::Get<std::string, float>(*this, PropertyName::Attribute, PropertyName::Amount);
}

void AvatarTypeConfigData::Add(const AvatarConfig& row) {
    // try_emplace leaves an existing entry alone, so the first row of an (AvatarId, Star) pair
    // stays and a repeat is logged. The repeat still goes on to the list below.
    if (const auto [filed, isNew] = AvatarConfigDic.try_emplace({row.AvatarId, row.Star}, &row); !isNew)
        base::LogLine(base::LogLevel::Error,
                      base::Format("avatarConfigDic already contains key {0}, value {1}, redundant id: {2}", row.Star,
                                   row.ToString(), filed->second->Id));
    AvatarConfigListDic[row.AvatarId].push_back(&row);
    // The subscript creates a null entry for a new id. Null thus marks a cosmetic's first row,
    // which keeps AvatarIdSet free of duplicates, but only if that test comes before highest is
    // set.
    const AvatarConfig*& highest = StarMaxDic[row.AvatarId];
    if (!highest) AvatarIdSet.push_back(row.AvatarId);
    // Assigns through the reference into StarMaxDic. Rows of stars 0, 2, 1 leave the row of star
    // 2; on a tie the earlier row stays.
    if (!highest || row.Star > highest->Star) highest = &row;
}

const AvatarConfig* AvatarTypeConfigData::GetAvatarConfig(int avatarId, int star) const {
    return base::ValueOr(AvatarConfigDic, {avatarId, star});
}

int AvatarTypeConfigData::GetStarMax(int avatarId) const {
    const AvatarConfig* highest = base::ValueOr(StarMaxDic, avatarId);
    // An unknown cosmetic gives 0, the same as one that has only star 0, so HasMaxStar is true for
    // it at star 0.
    return highest ? highest->Star : 0;
}

RowList<AvatarConfig> AvatarTypeConfigData::GetAllMaxAvatarConfigs() const {
    RowList<AvatarConfig> rows;
    // Add enters each id in both containers, so at finds a row for it.
    for (const int avatarId : AvatarIdSet)
        rows.push_back(StarMaxDic.at(avatarId));
    return rows;
}

const RowList<AvatarConfig>& AvatarTypeConfigData::GetAvatarConfigList(int avatarId) const {
    // An unknown id gives an empty list, never null.
    return GroupOrEmpty(AvatarConfigListDic, avatarId);
}

RowList<AvatarConfig> AvatarTypeConfigData::GetAllAvatarConfigList() const {
    RowList<AvatarConfig> all;
    // The rows of one cosmetic stay together, in the order they were added.
    for (const auto& [avatarId, rows] : AvatarConfigListDic)
        all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

TbAvatar::TbAvatar(ConfigByteBuffer& buffer) : Table(buffer) {
    for (const Row* row : DataList()) {
        // The kind is passed twice, as the map key and as the constructor's argument; if it is
        // already there, the row joins the existing object. A row whose kind cannot be read is
        // logged and left out of the groups, but stays in DataList.
        if (const auto kind = ParseKind(row->AvatarType))
            m_avatarTypeConfigDataDic.try_emplace(*kind, *kind).first->second.Add(*row);
        else
            base::LogLine(base::LogLevel::Error,
                          "avatarConfig.AvatarType " + row->AvatarType + " is not a valid EAvatarType");
    }
}

const AvatarTypeConfigData* TbAvatar::GetAvatarTypeConfigData(EAvatarType avatarType) const {
    const auto found = m_avatarTypeConfigDataDic.find(avatarType);
    return found == m_avatarTypeConfigDataDic.end() ? nullptr : &found->second;
}

const AvatarConfig* TbAvatar::GetEntity(EAvatarType avatarType, int avatarId) const {
    const AvatarTypeConfigData* kind = GetAvatarTypeConfigData(avatarType);
    // Also null when the cosmetic has rows but none of star 0.
    return kind ? kind->GetAvatarConfig(avatarId, 0) : nullptr;
}

} // namespace config
