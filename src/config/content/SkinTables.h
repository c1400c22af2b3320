// Battle values of character skins, and the hand animation that goes with each bullet.
#pragma once

#include "config/table/Table.h"

namespace config {

struct SkinConfig : ConfigRowBase {
    VORLEK_COLUMNS(SkinConfig, (int, Id), (std::string, Name), (int, CharacterEntityId), (int, HitEntityId),
                   (int, Attack), (int, AttackInterval), (int, FireBladeTimes), (int, FireBladeEntityId),
                   (float, FireBladeSpeed));
};

class TbSkin : public Table<SkinConfig> {
public:
    using Table::Table;
};

struct HandAnimConfig : ConfigRowBase {
    // One animation can serve several bullets, so BulletIdList is a list and the table indexes
    // each id in it.
    VORLEK_COLUMNS(HandAnimConfig, (int, Id), (std::string, AttackName), (std::vector<int>, BulletIdList),
                   (float, AnimTime), (float, SpawnBulletTime));
};

class TbHandAnim : public Table<HandAnimConfig> {
public:
    explicit TbHandAnim(ConfigByteBuffer& buffer);

    // Null when no animation lists the bullet.
    const HandAnimConfig* GetByBulletId(int bulletId) const;

private:
    // Points at rows that the table holds, so an entry is good only as long as the table's rows
    // are.
    std::map<int, const HandAnimConfig*> m_handAnimDict;
};

} // namespace config
