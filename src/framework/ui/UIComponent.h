// Opens and closes forms in named groups and pools their instances. Below its node it keeps "UI Form Instances" (the
// screen canvas that the groups hang under), "UICamera" (tagged so) and the default "UI Form Helper".
#pragma once

#include "base/Any.h"
#include "base/Ref.h"
#include "framework/FrameworkComponent.h"
#include "framework/ui/UIGroup.h"

#include <map>

namespace engine {
class Asset;
}

namespace framework {

class InstanceObject;
class UIFormHelperBase;
template <class T>
class ObjectPool;

class UIComponent : public FrameworkComponent {
public:
    engine::Node* InstanceRoot() const;
    void SetUIFormHelper(UIFormHelperBase* helper);

    // False if the group exists. Without a helper it gets a default one, under the instance root.
    bool AddUIGroup(const std::string& name, int depth = 0, UIGroupHelperBase* helper = nullptr);
    bool HasUIGroup(std::string_view name) const { return GetUIGroup(name) != nullptr; }
    UIGroup* GetUIGroup(std::string_view name) const;

    // Answers the serial id, from 1 up. The form opens in a later frame, from the pool or not, and then one of the two
    // open events follows. Throws if there is no such group.
    int OpenUIForm(const std::string& assetName, std::string_view groupName, int priority = 0,
                   bool pauseCoveredUIForm = false, base::Any userData = {});
    // At once. Cancels an open that is still loading, and ignores what is not open.
    void CloseUIForm(int serialId, const base::Any& userData = {});
    void CloseUIForm(UIForm* form, const base::Any& userData = {});
    void CloseAllLoadedUIForms();
    void CloseAllLoadingUIForms();
    // Brings an open form to the front of its group, then runs its OnRefocus.
    void RefocusUIForm(UIForm* form, const base::Any& userData = {});

    // Open forms, paused ones included.
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(std::string_view assetName) const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    // Back to front, over all groups.
    std::vector<UIForm*> GetAllLoadedUIForms() const;

    bool IsLoadingUIForm(int serialId) const { return m_loading.contains(serialId); }
    bool IsLoadingUIForm(std::string_view assetName) const;
    std::vector<int> GetAllLoadingUIFormSerialIds() const;

protected:
    void OnCreate() override;
    void Update() override;
    void OnShutdown() override;

private:
    struct Request {
        std::string assetName;
        UIGroup* group;
        bool pauseCovered;
        base::Any userData;
    };

    void OnLoaded(int serialId, const engine::Asset& asset);
    void OnFailed(int serialId, const std::string& message);
    UIForm& Prepare(const Request& request, const engine::Asset& asset);
    void RecycleClosed();

    std::vector<std::unique_ptr<UIGroup>> m_groups; // By depth.
    std::map<int, Request> m_loading;
    std::vector<base::Ref<UIForm>> m_closed;
    base::Ref<UIFormHelperBase> m_formHelper;
    ObjectPool<InstanceObject>* m_pool = nullptr;
    int m_lastSerialId = 0;
    bool m_shuttingDown = false;
};

} // namespace framework
