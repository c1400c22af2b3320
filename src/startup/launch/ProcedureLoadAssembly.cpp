/*
 * Finds the game's logic modules among those registered in the process and hands control to the
 * main one. OnEnter searches the registry and raises both completion flags in one pass; OnUpdate
 * waits for both, then looks up AppMain and its Entrance method by name and calls it. The two
 * public callbacks fill the same fields and raise one flag each.
 */
#include "startup/launch/ProcedureLoadAssembly.h"

#include "framework/ui/UIComponent.h"
#include "startup/launch/GameEntryMain.h"
#include "startup/runtime/Logger.h"
#include "startup/update/TolvSettingsUtils.h"
#include "ui/form/UIRoot.h"

namespace startup {

void ProcedureLoadAssembly::OnEnter(ProcedureFsm& procedureOwner) {
    ProcedureBase::OnEnter(procedureOwner);
    m_LoadAssemblyComplete = m_LoadMetadataAssemblyComplete = false;
    m_MainLogicAssembly = nullptr;
    m_HotfixAssemblys.clear();

    const auto wanted = TolvSettingsUtils::GetHotUpdateAssemblies(TolvSettingsUtils::Global().BaseAssetsRootName);
    for (const Assembly* module : Assemblies::All()) {
        if (module->FileName() == TolvSettingsUtils::HotCode().LogicMainDllName) {
            Logger::Debug<ProcedureLoadAssembly>("!!!!!!!!!Assembly: " + module->Name);
            m_MainLogicAssembly = module;
        }
        // A module is added as many times as its file name is listed, zero times if it is not.
        // With wanted A, B, A, module A goes in twice and B once, which makes the three entries
        // the next test looks for.
        m_HotfixAssemblys.insert(m_HotfixAssemblys.end(), std::ranges::count(wanted, module->FileName()), module);
        // The main module is found by its own name and need not be in the wanted list, so both
        // conditions must hold before the search may stop early.
        if (m_MainLogicAssembly && m_HotfixAssemblys.size() == wanted.size()) break;
    }
    m_LoadAssemblyComplete = m_LoadMetadataAssemblyComplete = true;
}

void ProcedureLoadAssembly::OnUpdate(ProcedureFsm&, float, float) {
    if (!m_LoadAssemblyComplete || !m_LoadMetadataAssemblyComplete) return;
    if (!m_MainLogicAssembly) return Logger::Fatal<ProcedureLoadAssembly>("Main logic assembly missing.");

    const RuntimeType* appMain = m_MainLogicAssembly->GetType("AppMain");
    if (!appMain) return Logger::Fatal<ProcedureLoadAssembly>("Main logic type 'AppMain' missing.");

    const auto entrance = appMain->StaticMethods.find("Entrance");
    if (entrance == appMain->StaticMethods.end())
        return Logger::Fatal<ProcedureLoadAssembly>("Main logic entry method 'Entrance' missing.");
    // The whole list travels as a single argument, not as one argument for each module.
    entrance->second({base::Any(m_HotfixAssemblys)});
}

void ProcedureLoadAssembly::OnLeave(ProcedureFsm& procedureOwner, bool isShutdown) {
    ProcedureBase::OnLeave(procedureOwner, isShutdown);
    GameEntryMain::UI()->CloseAllLoadingUIForms();
    ui::UIExtension::CloseUIWithUIGroup("Default");
}

void ProcedureLoadAssembly::OnLoadAssembliesComplete(const Blocks& modules) {
    const AssemblyList present = Assemblies::All();
    for (const auto& [name, bytes] : modules) {
        Logger::Debug("LoadAsset: [ " + name + " ]");
        const auto module = std::ranges::find(present, name, &Assembly::FileName);
        // A name with no registered module is skipped, and the completion flag still goes up.
        if (module == present.end()) continue;
        if (name == TolvSettingsUtils::HotCode().LogicMainDllName) m_MainLogicAssembly = *module;
        m_HotfixAssemblys.push_back(*module);
        Logger::Debug("Assembly [ " + (*module)->Name + " ] loaded");
    }
    m_LoadAssemblyComplete = true;
}

void ProcedureLoadAssembly::OnLoadMetadataAssembliesComplete(const Blocks& metadata) {
    for (const auto& [name, bytes] : metadata)
        Logger::Debug(bytes ? "LoadMetadataAssetSuccess, assetName: [ " + name + " ]"
                            : "LoadMetadataAssetSuccess:Load text asset [ " + name + " ] failed.");
    m_LoadMetadataAssemblyComplete = true;
}

} // namespace startup
