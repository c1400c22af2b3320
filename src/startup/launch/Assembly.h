// The logic modules. All code is part of the program; a module is only a named list of its classes, through which the
// launch finds the game's entry point and procedures without knowing the game. The application fills the registry
// before the launch, and it lives as long as the client.
#pragma once

#include "base/Any.h"
#include "startup/launch/ProcedureBase.h"

#include <functional>
#include <map>
#include <typeindex>

namespace startup {

struct RuntimeType {
    using Method = std::function<void(const std::vector<base::Any>& objects)>;

    std::string FullName;
    std::vector<std::type_index> IsA; // The class itself and the bases that it may be looked up by.
    std::function<std::shared_ptr<base::Object>()> Create; // Empty for an abstract or static class.
    std::map<std::string, Method> StaticMethods;
};

struct Assembly {
    std::string Name;
    std::vector<RuntimeType> Types;

    std::string FileName() const { return Name + ".dll"; }
    const RuntimeType* GetType(std::string_view fullName) const;

    // Lists the classes, in this order, as "<space>.<class name>".
    template <class... Procedure>
    void AddProcedures(const std::string& space) {
        (Types.push_back({space + "." + base::TypeName(typeid(Procedure)),
                          {typeid(Procedure), typeid(ProcedureBase)},
                          [] { return std::make_shared<Procedure>(); }}),
         ...);
    }
};

using AssemblyList = std::vector<const Assembly*>;

namespace Assemblies {
inline constexpr const char* kStartUp = "Main.Runtime";

// The module of that name, added to the end if it is new.
Assembly& Define(const std::string& name);
const Assembly* Find(std::string_view name);
// In the order they were defined.
AssemblyList All();
} // namespace Assemblies

// The classes that can be created and are, or derive from, typeBase: module by module, each in its own order.
namespace TypeUtils {
using TypeList = std::vector<const RuntimeType*>;
TypeList GetTypeNames(std::type_index typeBase, const AssemblyList& assemblys);
// Unknown names are skipped.
TypeList GetTypeNames(std::type_index typeBase, const std::vector<std::string>& assemblyNames);
// Those of the start-up module come first.
TypeList GetRuntimeTypeNames(std::type_index typeBase, const AssemblyList& assemblys);
} // namespace TypeUtils

} // namespace startup
