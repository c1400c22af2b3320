// An action as a pooled variable, for leaving in a state machine's data.
#pragma once

#include "base/Delegate.h"
#include "base/Pool.h"

namespace startup {

struct VarAction : base::Poolable {
    base::Action<> Value;

    static std::shared_ptr<VarAction> From(base::Action<> action) {
        auto variable = base::Acquire<VarAction>();
        variable->Value = std::move(action);
        return variable;
    }

    operator base::Action<>() const { return Value; }
    void Clear() override { Value = nullptr; }
};

} // namespace startup
