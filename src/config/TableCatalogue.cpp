/*
 * Expands the table list into one constant array of slots, which lets code handle tables by name
 * and function pointer without knowing their classes. The schema behind a slot is made from the
 * row class when it is first asked for, while the file name and the registry key are derived from
 * the class name.
 */
#include "config/TableCatalogue.h"

#include "base/Text.h"
#include "config/Tables.h"
#include "config/content/AllianceTables.h"
#include "config/content/AvatarTables.h"
#include "config/content/CardTables.h"
#include "config/content/ChapterTables.h"
#include "config/content/DefenceTables.h"
#include "config/content/EnemyTables.h"
#include "config/content/EntityTables.h"
#include "config/content/EquipmentTables.h"
#include "config/content/HeroTables.h"
#include "config/content/ItemTables.h"
#include "config/content/LevelTables.h"
#include "config/content/MarketTables.h"
#include "config/content/OfferTables.h"
#include "config/content/ProgressTables.h"
#include "config/content/ShapeTables.h"
#include "config/content/SkinTables.h"
#include "config/content/SocialTables.h"
#include "config/content/StoreTables.h"
#include "config/content/TaskTables.h"
#include "config/content/WeaponGrowthTables.h"
#include "config/content/WeaponTables.h"
#include "config/global/AttributeTables.h"
#include "config/global/BasicTables.h"
#include "config/global/FunctionTables.h"
#include "config/global/SoundTables.h"
#include "config/global/TextTables.h"
#include "config/table/RowSchema.h"

namespace config {

template <class Row>
const RowSchema& SchemaOf() {
    // Built once, on the first call, even if several threads arrive together; later calls return
    // the same object, so references to it stay good. The row class fills in its own columns.
    static const RowSchema kSchema = [] {
        RowSchema schema{Row::kClassName, [] { return std::unique_ptr<ConfigRowBase>(new Row); }, {}};
        Row::template ListColumns<Row>(schema);
        return schema;
    }();
    return kSchema;
}

#define VORLEK_TABLE_SCHEMA(Name) template const RowSchema& SchemaOf<Name::Row>();
VORLEK_TABLES(VORLEK_TABLE_SCHEMA)

#define VORLEK_TABLE_SLOT(Name)                                                                                        \
    TableSlot{#Name, &SchemaOf<Name::Row>,                                                                             \
              [](Tables& tables, ConfigByteBuffer& buffer) { tables.Name = std::make_shared<Name>(buffer); },          \
              [](ConfigByteBuffer& buffer) { Name{buffer}; },                                                          \
              [](const Tables& tables) -> const TableBase* { return tables.Name.get(); }},

std::span<const TableSlot> TableSlots() {
    // A slot holds only a name and function pointers, so the array needs no work at start-up and
    // has the order of VORLEK_TABLES.
    static constexpr TableSlot kSlots[] = {VORLEK_TABLES(VORLEK_TABLE_SLOT)};
    return kSlots;
}

// Lower case throughout: QColor gives "tolv_qcolor". Class names must therefore differ in more
// than case, or two tables would share a file.
std::string TableSlot::FileName() const {
    return "tolv_" + base::ToLower(ClassName);
}

// Keeps the case of the class, unlike the file name: "Tolv.QColor".
std::string TableSlot::RegistryKey() const {
    return "Tolv." + std::string(ClassName);
}

} // namespace config
