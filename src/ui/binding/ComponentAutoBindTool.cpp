/*
 * Looks up a layout's controls by position, and derives field and class names from the prefixes in
 * a node's name. GetBindComponent hands Find a type test; Find fills m_BindComs when it is empty,
 * then answers from that list. The rule helper works on names alone and shares no state with the
 * tool.
 */
#include "ui/binding/ComponentAutoBindTool.h"

#include "base/Text.h"
#include "engine/layout/Registry.h"
#include "startup/runtime/Logger.h"

namespace ui {

base::Object* ComponentAutoBindTool::Find(int index, bool (*fits)(base::Object*)) {
    // A list set by the layout is kept as it is. Otherwise the gathered controls stay in
    // m_BindComs, so later calls see the same positions.
    if (m_BindComs.empty())
        for (engine::Component* component : GetNode()->Components())
            std::ranges::copy(engine::ControlsOf(*component), std::back_inserter(m_BindComs));

    const bool inRange = index >= 0 && index < std::ssize(m_BindComs);
    // The entry itself is tried before the components of its node, so asking for a Node gives the
    // listed node. A null entry fails both casts and ends in the type error.
    if (inRange && fits(m_BindComs[index])) return m_BindComs[index];
    // A layout binds a whole node.
    if (const auto* node = inRange ? dynamic_cast<engine::Node*>(m_BindComs[index].Get()) : nullptr)
        if (const auto found = std::ranges::find_if(node->Components(), fits); found != node->Components().end())
            return *found;
    startup::Logger::Error(inRange ? "类型无效" : "索引无效");
    return nullptr;
}

DefaultAutoBindRuleHelper::DefaultAutoBindRuleHelper()
    : m_PrefixesDict{
          {"Trans", "Node"},         {"OldAnim", "Animator"},  {"NewAnim", "Animator"},
          {"Rect", "Node"},          {"Canvas", "Canvas"},     {"Group", "CanvasGroup"},
          {"VGroup", "LineLayout"},  {"HGroup", "LineLayout"}, {"GGroup", "GridLayout"},
          {"TGroup", "ToggleGroup"}, {"Btn", "UIButtonSuper"}, {"Img", "Image"},
          {"RImg", "Image"},         {"Txt", "Label"},         {"TxtM", "Label"},
          {"Input", "InputField"},   {"Slider", "Slider"},     {"Mask", "RectMask"},
          {"Mask2D", "RectMask"},    {"Tog", "Toggle"},        {"Sbar", "Slider"},
          {"SRect", "ScrollView"},   {"Drop", "UISelection"},  {"USpriteAni", "UIFrameAnimation"},
          {"VGridV", "GridView"},    {"HGridV", "GridView"},   {"VListV", "ListView"},
          {"HListV", "ListView"},
      } {}

// Both lists are appended to in step, so equal positions belong together: "Btn_Img_Close" adds
// UIButtonSuper for Btn_Close and Image for Img_Close. Pairs added before an unknown prefix stay
// in the lists when false is returned.
bool DefaultAutoBindRuleHelper::IsValidBind(const engine::Node& target, std::vector<std::string>& filedNames,
                                            std::vector<std::string>& componentTypeNames) const {
    std::vector<std::string> prefixes = base::Split(target.Name(), '_');
    // Copied because pop_back destroys the last element.
    const std::string name = prefixes.back();
    prefixes.pop_back();
    for (const std::string& prefix : prefixes) {
        const std::string* typeName = base::Find(m_PrefixesDict, prefix);
        if (!typeName) {
            startup::Logger::Error(target.Name() + "的命名中" + prefix + "不存在对应的组件类型，绑定失败");
            return false;
        }
        filedNames.push_back(prefix + "_" + name);
        componentTypeNames.push_back(*typeName);
    }
    // A name without an underscore has no prefix and gives false without a log entry.
    return !prefixes.empty();
}

} // namespace ui
