// Cosmetics (one row for each star of each), and the star levels of the spirit that follows the hero.
#pragma once

#include "config/Enums.h"
#include "config/table/RowIndexes.h"
#include "config/table/Table.h"

namespace config {

// UpgradeItemCost buys the next step: activation on the row of star 0, else star + 1.
struct AvatarConfig : ConfigRowBase {
    VORLEK_COLUMNS(AvatarConfig, (int, Id), (std::string, AvatarType), (int, AvatarId), (int, BladeEffectId1),
                   (int, BladeEffectId2), (int, BladeEffectId3), (int, BladeWaveId), (int, Star), (std::string, Icon),
                   (std::string, Spine), (std::string, BackSpine), (std::string, AnimatorName), (int, Quality),
                   (std::string, SkinName), (int, UpgradeItemCost), (int, UpgradeItemAmount), (std::string, SkillIcon),
                   (std::string, SkillName), (int, SkillLevel), (std::string, SkillDescribe), (std::string, Attribute1),
                   (float, Amount1), (std::string, Attribute2), (float, Amount2), (std::string, Attribute3),
                   (float, Amount3), (int, BattleEntityId));

    AttributeList AttrList;

    void PostInit() override;
};

// All cosmetics of one kind, in order of first appearance.
class AvatarTypeConfigData {
public:
    explicit AvatarTypeConfigData(EAvatarType avatarType) : AvatarType(avatarType) {}
    void Add(const AvatarConfig& row);

    const AvatarConfig* GetAvatarConfig(int avatarId, int star) const;
    const AvatarConfig* GetNextAvatarConfig(int avatarId, int star) const {
        return GetAvatarConfig(avatarId, star + 1);
    }
    int GetStarMax(int avatarId) const;
    bool HasMaxStar(int avatarId, int star) const { return star >= GetStarMax(avatarId); }
    std::vector<int> GetAvatarIdList() const { return AvatarIdSet; }
    RowList<AvatarConfig> GetAllMaxAvatarConfigs() const;
    const RowList<AvatarConfig>& GetAvatarConfigList(int avatarId) const;
    RowList<AvatarConfig> GetAllAvatarConfigList() const;

    EAvatarType AvatarType;
    std::vector<int> AvatarIdSet;
    PairIndex<int, int, AvatarConfig> AvatarConfigDic; // by (AvatarId, Star)
    std::map<int, const AvatarConfig*> StarMaxDic;
    RowGroups<int, AvatarConfig> AvatarConfigListDic;
};

class TbAvatar : public Table<AvatarConfig> {
public:
    using EAvatarType = config::EAvatarType;
    using AvatarTypeConfigData = config::AvatarTypeConfigData;

    explicit TbAvatar(ConfigByteBuffer& buffer);

    // Null when no row has that kind.
    const AvatarTypeConfigData* GetAvatarTypeConfigData(EAvatarType avatarType) const;
    // The cosmetic's row of star 0.
    const AvatarConfig* GetEntity(EAvatarType avatarType, int avatarId) const;

private:
    std::map<EAvatarType, AvatarTypeConfigData> m_avatarTypeConfigDataDic;
};

struct SpiritConfig : ConfigRowBase {
    VORLEK_COLUMNS(SpiritConfig, (int, Id), (int, Star), (int, Exp), (int, TotalExp), (std::string, Attribute1),
                   (float, Amount1), (std::string, Attribute2), (float, Amount2));
};

class TbSpirit : public Table<SpiritConfig, &SpiritConfig::Star> {
public:
    using Table::Table;
};

} // namespace config
