// Binding by position, and the rule that ties a name's prefix to a kind of control. VORLEK_CONTROLS binds by name and
// is what screens use; this is for code that wants a layout's controls as a list.
#pragma once

#include "base/OrderedMap.h"
#include "engine/layout/Reflect.h"

#include <string>

namespace ui {

class ComponentAutoBindTool : public engine::Component {
    VORLEK_COMPONENT(ComponentAutoBindTool, engine::Component);

public:
    // In the layout's order. Left empty, it stands for the VORLEK_CONTROLS of the classes on the same node.
    std::vector<base::Ref<base::Object>> m_BindComs;
    VORLEK_PROPERTIES(m_BindComs);

    // Logs an error and gives null beyond the list, and for a control that is no T.
    template <class T>
    T* GetBindComponent(int index) {
        return dynamic_cast<T*>(
            Find(index, [](base::Object* control) { return dynamic_cast<T*>(control) != nullptr; }));
    }

private:
    base::Object* Find(int index, bool (*fits)(base::Object*));
};

class IAutoBindRuleHelper {
public:
    virtual ~IAutoBindRuleHelper() = default;
    // Appends a field name and a class name for each prefix of the node's name.
    virtual bool IsValidBind(const engine::Node& target, std::vector<std::string>& filedNames,
                             std::vector<std::string>& componentTypeNames) const = 0;
};

// "Btn_Img_Close" gives the fields Btn_Close and Img_Close. An unknown prefix logs an error.
class DefaultAutoBindRuleHelper : public IAutoBindRuleHelper {
public:
    DefaultAutoBindRuleHelper();

    bool IsValidBind(const engine::Node& target, std::vector<std::string>& filedNames,
                     std::vector<std::string>& componentTypeNames) const override;

private:
    base::OrderedMap<std::string, std::string> m_PrefixesDict;
};

} // namespace ui
