// A general payload for messenger events and form opens. The sender acquires it and fills the slots it needs.
#pragma once

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Pool.h"

namespace startup {

class MessengerInfo : public base::Poolable {
public:
    int intValue1{}, IntValue2{}, IntValue3{}, IntValue4{}, IntValue5{}, IntValue6{}, IntValue7{}, IntValue8{},
        IntValue9{};
    float floatValue1{}, floatValue2{}, floatValue3{}, floatValue4{}, floatValue5{}, floatValue6{}, floatValue7{},
        floatValue8{}, floatValue9{};
    std::string stringValue1, stringValue2, stringValue3, stringValue4, stringValue5, stringValue6, stringValue7,
        stringValue8;
    base::Any param1, param2, param3, param4, param5, param6, param7, param8, param9, param10;
    base::Action<> action1, action2, action3;
    base::Action<base::Any> actionOneParam1, actionOneParam2, actionOneParam3;
    base::Action<base::Any, base::Any> actionTwoParam1, actionTwoParam2, actionTwoParam3;

    // Lets go of the objects and actions; numbers and texts stay.
    void Clear() override;
};

} // namespace startup
