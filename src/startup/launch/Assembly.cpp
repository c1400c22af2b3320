#include "startup/launch/Assembly.h"

#include "base/Context.h"

#include <deque>

namespace startup {
namespace {

// A deque, because modules are handed out by address.
std::deque<Assembly>& Registry() {
    return base::Static<std::deque<Assembly>>();
}

} // namespace

const RuntimeType* Assembly::GetType(std::string_view fullName) const {
    const auto found = std::ranges::find(Types, fullName, &RuntimeType::FullName);
    return found == Types.end() ? nullptr : &*found;
}

Assembly& Assemblies::Define(const std::string& name) {
    const auto found = std::ranges::find(Registry(), name, &Assembly::Name);
    return found == Registry().end() ? Registry().emplace_back(Assembly{name}) : *found;
}

const Assembly* Assemblies::Find(std::string_view name) {
    const auto found = std::ranges::find(Registry(), name, &Assembly::Name);
    return found == Registry().end() ? nullptr : &*found;
}

AssemblyList Assemblies::All() {
    AssemblyList all;
    for (const Assembly& assembly : Registry())
        all.push_back(&assembly);
    return all;
}

TypeUtils::TypeList TypeUtils::GetTypeNames(std::type_index typeBase, const AssemblyList& assemblys) {
    TypeList types;
    for (const Assembly* assembly : assemblys) {
        if (!assembly) continue;
        for (const RuntimeType& type : assembly->Types)
            if (type.Create && std::ranges::count(type.IsA, typeBase) > 0) types.push_back(&type);
    }
    return types;
}

TypeUtils::TypeList TypeUtils::GetTypeNames(std::type_index typeBase, const std::vector<std::string>& assemblyNames) {
    AssemblyList assemblys;
    for (const std::string& name : assemblyNames)
        assemblys.push_back(Assemblies::Find(name));
    return GetTypeNames(typeBase, assemblys);
}

TypeUtils::TypeList TypeUtils::GetRuntimeTypeNames(std::type_index typeBase, const AssemblyList& assemblys) {
    AssemblyList all{Assemblies::Find(Assemblies::kStartUp)};
    all.insert(all.end(), assemblys.begin(), assemblys.end());
    return GetTypeNames(typeBase, all);
}

} // namespace startup
