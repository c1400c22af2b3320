// A layer of the interface: a stack of open forms. The front one is revealed and the rest are covered; those behind a
// form that asks for it are paused as well. UIComponent owns the groups and never removes one.
#pragma once

#include "base/Object.h"
#include "base/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace framework {

class UIForm;
class UIGroupHelperBase;

class UIGroup {
public:
    UIGroup(std::string name, int depth, UIGroupHelperBase* helper);

    const std::string& Name() const { return m_name; }
    int Depth() const { return m_depth; }
    UIGroupHelperBase* Helper() const;

    int UIFormCount() const { return static_cast<int>(GetAllUIForms().size()); }
    // The front form, or null.
    UIForm* CurrentUIForm() const;
    // Front to back.
    std::vector<UIForm*> GetAllUIForms() const;
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(std::string_view assetName) const;
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }

private:
    friend class UIComponent;

    void BringToFront(UIForm& form);
    void Remove(UIForm& form);
    void Refresh();

    std::string m_name;
    int m_depth;
    base::Ref<UIGroupHelperBase> m_helper;
    std::vector<base::Ref<UIForm>> m_forms; // Front to back.
    int m_changes = 0;
};

} // namespace framework
