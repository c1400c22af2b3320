// The handlers that a layout names for its node's events. They stay on the node, so that a copy can be wired anew.
#pragma once

#include "engine/layout/Reflect.h"

#include <string>

namespace engine {

class NamedEvents : public Component {
    VORLEK_COMPONENT(NamedEvents, Component);

public:
    std::string click;
    std::string change;
    std::string submit;
    VORLEK_PROPERTIES(click, change, submit);
};

// Connects the events that the node names, and the clicks of its classes' controls, to their handlers. Once for each
// node. Throws std::invalid_argument for a handler or an event that is not there.
void WireEvents(Node& node);

} // namespace engine
