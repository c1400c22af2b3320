/*
 * Keeps the attribute record and a lookup of its values by name. A full record replaces the old
 * one and a partial one is merged into it; both then rebuild the lookup, which GetAttribute reads
 * instead of the record.
 */
#include "playerdata/growth/AttributeServerData.h"

#include "server/records/JsonMerge.h"
#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void AttributeServerData::attribute(const Json& data) {
    if (data.is_null()) return;
    _data = FromJson<std::shared_ptr<Attribute>>(data);
    // A full record decides the flag afresh, whereas a partial one can only raise it, since an
    // update without attributes does not take back those already received.
    m_hasAttributes = !base::Member(data, "attribute").is_null();
    UpdateAttributeFieldInfos();
}

void AttributeServerData::_attribute(const Json& data) {
    if (data.is_null()) return;
    UpdateDataFromJson(data, _data.get());
    m_hasAttributes |= base::Member(data, "attribute").is_object();
    UpdateAttributeFieldInfos();
}

void AttributeServerData::DataUpdated() {
    Snapshot().attribute = _data;
}

float AttributeServerData::GetAttribute(std::string_view attributeName) const {
    return base::ValueOr(_attributeFieldInfos, attributeName);
}

std::optional<base::OrderedMap<std::string, float>>
AttributeServerData::GetAttributeCache(AttributeCacheTypeEnum type) const {
    // The members of the enum are in the order of the record's fields.
    const Json* source = nullptr;
    // Counts the visited fields until the enum's value is met: Gem is 2, so it selects the third
    // field. A new member therefore needs its field at the same position.
    int index = 0;
    _data->attribute_cache.VisitFields([&](std::string_view, const Json& field) {
        if (index++ == static_cast<int>(type)) source = &field;
    });
    // A source that was not sent gives nothing, while an empty object gives an empty map. Entries
    // that are not numbers are left out.
    if (!source || !source->is_object()) return std::nullopt;

    base::OrderedMap<std::string, float> amounts;
    for (const auto& [name, value] : source->items())
        if (const auto amount = base::TryFromJson<float>(value)) amounts[name] = *amount;
    return amounts;
}

void AttributeServerData::UpdateAttributeFieldInfos() {
    const auto values = _data->attribute.Values();
    // The keys are views and own no text, so the names behind them must outlive the map.
    _attributeFieldInfos = {values.begin(), values.end()};
}

} // namespace playerdata
