/*
 * Tracks scenes by name through three sets, from the load request to the building of the root and
 * on to its removal. A load that has begun ends in the asset callbacks, which fire success or
 * failure events, while a misused call throws at once. An unload only marks the scene, and the
 * engine's network phase carries it out.
 */
#include "framework/scene/SceneComponent.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "framework/event/EventComponent.h"
#include "framework/pool/InstanceObject.h"
#include "framework/resource/ResourceComponent.h"

#include <fmt/format.h>

namespace framework {

void SceneComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    engine::Engine::Get().On(engine::Phase::Network).Add({this, &SceneComponent::FinishUnloading});
}

void SceneComponent::LoadScene(const std::string& sceneAssetName, int priority, base::Any userData) {
    // A scene that is unloading stays in m_loaded, so loading it again throws until
    // FinishUnloading has run.
    if (m_loaded.contains(sceneAssetName) || !m_loading.insert(sceneAssetName).second)
        throw std::logic_error(fmt::format("Scene '{}' is loaded or loading already.", sceneAssetName));
    Registry::Get<ResourceComponent>().LoadAsset(
        sceneAssetName,
        {{this, [this](auto& name, auto& asset, float, auto& data) { OnLoaded(name, asset, data); }},
         {this, [this](auto& name, LoadResourceStatus, auto& why, auto& data) { OnFailed(name, why, data); }}},
        std::move(userData), priority);
}

void SceneComponent::OnLoaded(const std::string& name, const engine::Asset& asset, const base::Any& userData) {
    Registry::Get<ResourceComponent>().UnloadAsset(asset); // What it builds does not need it.
    try {
        if (!InstantiateAsset(asset, engine::Scene::Load(name))) throw std::runtime_error("The asset is no scene.");
    } catch (const std::exception& error) {
        // Takes away the root with whatever was built under it before the failure.
        engine::Scene::Unload(name);
        return OnFailed(name, error.what(), userData);
    }
    // The sets change before the events fire, so a handler already sees the scene as loaded and
    // may unload it.
    m_loaded.insert(m_loading.extract(name));
    Registry::Get<EventComponent>().Fire(LoadSceneUpdateEventArgs{name, 1, userData});
    Registry::Get<EventComponent>().Fire(LoadSceneSuccessEventArgs{name, userData});
}

void SceneComponent::OnFailed(const std::string& name, const std::string& message, const base::Any& userData) {
    m_loading.erase(name);
    Registry::Get<EventComponent>().Fire(LoadSceneFailureEventArgs{name, message, userData});
}

void SceneComponent::UnloadScene(const std::string& sceneAssetName) {
    if (!m_loaded.contains(sceneAssetName) || !m_unloading.insert(sceneAssetName).second)
        throw std::logic_error(fmt::format("Scene '{}' is not loaded, or is unloading already.", sceneAssetName));
}

void SceneComponent::FinishUnloading() {
    // The set is emptied before the loop, so an UnloadScene call made during it goes into a fresh
    // set and waits for the next phase.
    for (const std::string& name : std::exchange(m_unloading, {})) {
        m_loaded.erase(name);
        engine::Scene::Unload(name);
    }
}

} // namespace framework
