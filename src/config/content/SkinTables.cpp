/*
 * Indexes hand animations by bullet id at construction; if two rows list the same bullet, the
 * earlier row keeps it.
 */
#include "config/content/SkinTables.h"

#include "config/table/RowQueries.h"

namespace config {

TbHandAnim::TbHandAnim(ConfigByteBuffer& buffer) : Table(buffer) {
    for (const Row* row : DataList())
        for (const int bulletId : row->BulletIdList)
            m_handAnimDict.try_emplace(bulletId, row);
}

const HandAnimConfig* TbHandAnim::GetByBulletId(int bulletId) const {
    return base::ValueOr(m_handAnimDict, bulletId);
}

} // namespace config
