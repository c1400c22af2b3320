/*
 * Keeps the gem loadouts: a full list comes in through template_, while _template merges changes
 * by template_id. The queries scan the list itself, so there is no index to keep in step.
 */
#include "playerdata/growth/TemplateServerData.h"

#include "server/routing/BlockSupport.h"

namespace playerdata {

using namespace server;

void TemplateServerData::template_(const Json& data) {
    if (Receive(data, _data)) LogData("template", data);
}

void TemplateServerData::_template(const Json& data) {
    if (IsMissing(data)) return;
    for (const auto& changed : FromJson<Records<Template>>(data))
        UpsertBy(_data, &Template::template_id, changed);
}

void TemplateServerData::DataUpdated() {
    Snapshot().template_ = _data;
}

int TemplateServerData::GetCurrentTemplate() const {
    const auto active = FindBy(_data, &Template::active, 1);
    // Loadout 1 stands in when none is marked active, as before the first reply.
    return active ? active->template_id : 1;
}

bool TemplateServerData::GetIsInTamplate(int gemId) const {
    return std::ranges::any_of(_data, [&](const auto& loadout) {
        return std::ranges::any_of(loadout->gems_temp,
                                   [&](const GemsTemp& cell) { return Contains(cell.gems, gemId); });
    });
}

} // namespace playerdata
