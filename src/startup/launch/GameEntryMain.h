// GameEntry's twin for the launch: the same components, and the two that keep downloaded content up to date. Its one
// instance sits on the root of the start-up scene.
#pragma once

#include "startup/launch/GameEntry.h"
#include "startup/runtime/Singleton.h"

namespace startup {

class AssembliesComponent;
class TableConfigComponent;

class GameEntryMain : public SingletonMono<GameEntryMain>, public SharedEntry {
public:
    static const base::Ref<TableConfigComponent>& TableConfig();
    static const base::Ref<AssembliesComponent>& Assemblies();
};

} // namespace startup
