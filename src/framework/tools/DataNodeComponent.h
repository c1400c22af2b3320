// Values left under dotted paths ("Battle.Boss.Hp") for other parts of the game to pick up.
#pragma once

#include "base/Any.h"
#include "framework/FrameworkComponent.h"

#include <map>

namespace framework {

class DataNodeComponent : public FrameworkComponent {
public:
    void SetData(const std::string& path, base::Any value) { m_values[path] = std::move(value); }
    // Empty if nothing was set.
    base::Any GetData(const std::string& path) const;

private:
    std::map<std::string, base::Any> m_values;
};

} // namespace framework
