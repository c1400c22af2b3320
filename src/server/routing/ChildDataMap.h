// Which data block owns which state key. DataRepository makes one block of each class named here, in this order.
#pragma once

#include "base/OrderedMap.h"
#include "server/routing/DataBase.h"

namespace server {

class ChildDataMap {
public:
    struct Route {
        std::type_index type;
        std::shared_ptr<DataBlock> (*create)();
        void (*handle)(DataBlock& block, const base::Json& value);
    };

    // Keys with a leading "_" are the incremental forms.
    static const base::OrderedMap<std::string, Route>& ChildMaps();
    static const Route* Find(const std::string& key);
};

} // namespace server
