/*
 * Looks up items and attributes in the config tables and turns them into what a screen shows:
 * icons, detail forms, sprite names and amounts as text. Owned amounts come from the item server
 * block, and nothing is kept between calls. The shortage check is the one query here that can also
 * move the player, since it may hand over to SkipUI.
 */
#include "config/content/ItemTables.h"
#include "config/content/MarketTables.h"
#include "config/global/AttributeTables.h"
#include "config/global/BasicTables.h"
#include "config/loading/GameTables.h"
#include "engine/widgets/Label.h"
#include "server/records/Attribute1.h"
#include "server/routing/ItemServerData.h"
#include "shell/constants/BusinessConstants.h"
#include "shell/data/DataUtil.h"
#include "shell/util/Util.h"
#include "startup/runtime/Logger.h"
#include "startup/util/StringUtils.h"
#include "ui/UIExtension.h"
#include "ui/display/UtilExtensionsSetSprite.h"
#include "ui/params/AwardData.h"

#include <cmath>

namespace shell::DataUtil {
namespace {

using startup::Logger;

// Empty both for an id without a row and for an item of another type, so a caller cannot tell the
// two apart. ItemConfig logs an error for the first.
std::optional<std::string> ResourceIdOf(int itemId, std::string_view resourceType) {
    const config::ItemConfig* row = ItemConfig(itemId).Value();
    return row && row->ResourceType == resourceType ? std::optional(row->ResourceId) : std::nullopt;
}

} // namespace

Option<const config::ItemConfig*> ItemConfig(int itemId) {
    const config::ItemConfig* row = config::Tb().TbItem->GetOrDefault(itemId);
    if (!row) Logger::Error("ItemUtil GetItem item is null, itemId = " + std::to_string(itemId));
    return SomeIfFound(row);
}

void SetItemIcon(int itemId, engine::Image* image) {
    // Without a row the image is not touched, so a reused cell goes on showing its former sprite.
    if (const config::ItemConfig* row = config::Tb().TbItem->GetOrDefault(itemId))
        ui::SetSpriteByPrefix(image, row->Icon);
    else
        Logger::Error("ItemUtil SetItemIcon item is null, itemId = " + std::to_string(itemId));
}

void OpenItemDetail(int itemId) {
    using ui::EUIFormId, ui::UIExtension::OpenUI;
    const config::Tables& tables = config::Tb();
    const config::ItemConfig* row = tables.TbItem->GetOrDefault(itemId);
    // The id range is tested before the row, so an equipment id opens the equipment form even when
    // TbItem has no row for it. A lower id without a row falls through to the plain detail form.
    if (itemId >= tables.TbBasic->GetIntValue(BusinessConstants::BasicName::MIN_EQUIMENT_ID))
        OpenUI(EUIFormId::UIEquipmentDisplayForm, ui::FormData(itemId));
    else if (row && row->ItemClass == BusinessConstants::ItemClass::SelfSelectBoxClass)
        OpenUI(EUIFormId::UISelfSelectBoxDetailForm,
               ui::FormData(ui::ChestContentsData(itemId, tables.TbOnSale->GetSaleAmount(itemId))));
    else
        OpenUI(EUIFormId::UIItemDetailForm, ui::FormData(itemId));
}

std::optional<std::string> CheckItemIsResource(int itemId) {
    return ResourceIdOf(itemId, "resource");
}

std::optional<std::string> CheckItemIsAllianceParams(int itemId) {
    return ResourceIdOf(itemId, "alliance_params");
}

std::string GetQuality(QualityPrefix prefix, int quality) {
    return GetQuality(prefix, std::to_string(quality));
}

std::string GetQuality(QualityPrefix prefix, std::string_view quality) {
    return Util::GetDescription(prefix).append(quality);
}

bool CheckIsShortage(int itemId, std::int64_t needed, bool jump) {
    const int owned = server::Block<server::ItemServerData>().GetItemAmountById(itemId);
    // A negative amount counts as no shortage. With 3 needed, owning 2 answers true, while owning
    // 3 or -1 answers false and opens nothing.
    if (owned < 0 || owned >= needed) return false;
    if (jump) SkipUI(itemId);
    return true;
}

void SetShortageText(engine::Label* label, int owned, int needed, bool format) {
    const auto text = [format](int amount) { return format ? Util::FormatInt(amount) : std::to_string(amount); };
    // The colour tags wrap the owned number alone, and equal amounts stay plain.
    base::Deref(label).SetText((owned < needed ? Util::ChangeRichTextColor(text(owned), "F36868") : text(owned)) + "/" +
                               text(needed));
}

std::pair<std::string, std::string> GetAttrChnNameAndAmountStr(std::string_view name, float amount, bool formatInt,
                                                               int precision) {
    const config::AttributeConfig* row = config::Tb().TbAttribute->GetOrDefault(name);
    if (!row) return {};
    // A percentage uses `precision` and ignores `formatInt`; a plain amount does the reverse and
    // is rounded down, so 12.9 shows as 12 and -0.5 as -1.
    if (row->IsPercent == 1) return {row->Describe, startup::StringUtils::ToPercent(amount, precision, false)};
    return {row->Describe,
            formatInt ? startup::StringUtils::FormatInt(base::FloorToInt(amount)) : base::ToText(std::floor(amount))};
}

std::string GetAttrValue(const server::Attribute1& record, std::string_view name, bool formatInt, int precision) {
    // An attribute that the record lacks is shown as zero, not as empty text.
    return GetAttrChnNameAndAmountStr(name, record.Find(name).value_or(0), formatInt, precision).second;
}

} // namespace shell::DataUtil
