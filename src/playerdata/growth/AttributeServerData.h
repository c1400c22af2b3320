// The attributes that the server computed for the player, with the combat power and the worn looks.
#pragma once

#include "base/OrderedMap.h"
#include "server/records/Attribute.h"
#include "server/routing/DataBase.h"

#include <map>

namespace playerdata {

class AttributeServerData : public server::DataBase<std::shared_ptr<server::Attribute>>,
                            public server::IRedDotCalculate {
public:
    enum class AttributeCacheTypeEnum {
        Equipment,
        Strengthen,
        Gem,
        Talent,
        HallowsActivate,
        AllianceParams,
        Vip,
        MonthltGift,
        Spirit,
        Avatar,
        EffectResource
    };

    AttributeServerData() : DataBase(std::make_shared<server::Attribute>()) {}

    void attribute(const base::Json& data);
    void _attribute(const base::Json& data);
    void DataUpdated() override;

    // False until the server has sent the attributes themselves; the record reads as zeros meanwhile.
    bool HasAttributes() const { return m_hasAttributes; }
    float GetAttribute(std::string_view attributeName) const;
    // What one source contributes; nothing when the server did not send it.
    std::optional<base::OrderedMap<std::string, float>> GetAttributeCache(AttributeCacheTypeEnum type) const;
    void UpdateAttributeFieldInfos();

private:
    std::map<std::string_view, float> _attributeFieldInfos;
    bool m_hasAttributes = false;
};

} // namespace playerdata
