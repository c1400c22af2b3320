#include "tools/drive/Sight.h"

#include "base/Format.h"
#include "engine/input/Input.h"
#include "engine/layout/Registry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/window/Screen.h"
#include "framework/fsm/ProcedureComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "startup/launch/GameEntry.h"

#include <filesystem>
#include <map>
#include <ranges>

namespace drive {

using base::Rect;
using base::Vec2;
using engine::DrawList;
using engine::Input;
using engine::Node;
using engine::Screen;

namespace {

constexpr Rect kWholeScreen{0, 0, Screen::kWidth, Screen::kHeight};
constexpr int kSmallestText = 20;
constexpr int kSmallestControl = 72;

// The node that would act on a press on `hit`.
Node* ControlOf(Node* hit) {
    for (Node* control :
         {Input::FindHandler<engine::IPointerDownHandler>(hit), Input::FindHandler<engine::IPointerClickHandler>(hit)})
        if (control) return control;
    return Input::FindHandler<engine::IDragHandler>(hit);
}

Reach ReachOf(Node& node, const DrawList& list) {
    if (!node.ActiveInHierarchy()) return {.obstacle = "hidden"};
    const Rect rect = Screen::RectOf(&node);
    const Rect area = rect.IsEmpty() ? rect : rect.Intersection(kWholeScreen);
    if (rect.IsEmpty() ? !kWholeScreen.Contains(rect.Center()) : area.IsEmpty()) return {.obstacle = "off screen"};

    // The centre if it is free; else the rim, as for the mask round a popup.
    for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
        for (const float x : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
            const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
            const std::vector<engine::Graphic*> hits = list.HitsAt(point);
            if (hits.empty()) continue;
            Node* hit = hits.front()->GetNode();
            // A caption takes no hits itself, and is reached through the control it is on.
            if (hit->IsChildOf(&node) || (ControlOf(hit) && ControlOf(hit) == ControlOf(&node))) return {point};
        }
    }
    return {.obstacle = "covered"};
}

void Match(Node& node, std::string_view query, const std::string& path, std::vector<Node*>& byName,
           std::vector<Node*>& byText) {
    if (path.ends_with("/" + std::string(query)))
        byName.push_back(&node);
    else if (const auto* graphic = node.GetComponent<engine::Graphic>(); graphic && graphic->ShownText() == query)
        byText.push_back(&node);
    for (Node* child : node.Children())
        Match(*child, query, path + "/" + child->Name(), byName, byText);
}

Rect ScreenRectOf(const engine::Graphic& graphic) {
    const auto* renderer = dynamic_cast<const engine::SpriteRenderer*>(&graphic);
    return Screen::TransformOf(graphic.GetNode())
        .Bounds(renderer ? renderer->LocalBounds() : graphic.GetNode()->LocalRect());
}

bool IsVisible(const DrawList::Item& item) {
    const bool painted = item.graphic->color.a > 0 || item.takesHits;
    return item.alpha > 0 && painted && !item.clip.IsEmpty() && ScreenRectOf(*item.graphic).Overlaps(item.clip);
}

// Where a press lands on the item's control, if it has one that can be reached there.
std::optional<Vec2> TapPoint(const DrawList::Item& item, const DrawList& list) {
    Node* node = item.graphic->GetNode();
    return item.takesHits && IsVisible(item) && ControlOf(node) ? ReachOf(*node, list).point : std::nullopt;
}

} // namespace

std::vector<OpenForm> OpenForms() {
    std::vector<OpenForm> forms;
    for (const framework::UIForm* form : startup::GameEntry::UI()->GetAllLoadedUIForms())
        forms.push_back({std::filesystem::path(form->UIFormAssetName()).stem().string(), form->GetNode()});
    return forms;
}

std::string CurrentProcedure() {
    return startup::GameEntry::Procedure()->CurrentProcedureName();
}

std::vector<Node*> NodesMatching(std::string_view query) {
    std::vector<Node*> places;
    for (const OpenForm& form : OpenForms())
        places.insert(places.begin(), form.node);
    std::ranges::copy(engine::Scene::Roots(), std::back_inserter(places));

    std::vector<Node*> matches;
    for (Node* place : places) {
        std::vector<Node*> found{engine::FindBoundNode(*place, query)}, byText;
        Match(*place, query, "/" + place->Path(), found, byText);
        std::ranges::copy(byText, std::back_inserter(found));
        for (Node* node : found)
            if (node && std::ranges::count(matches, node) == 0) matches.push_back(node);
    }
    return matches;
}

Reach ReachOf(Node& node) {
    return ReachOf(node, DrawList::Gather());
}

std::vector<Vec2> TappablePoints() {
    const DrawList list = DrawList::Gather();
    std::vector<Vec2> points;
    for (const DrawList::Item& item : list.Items())
        if (const std::optional<Vec2> point = TapPoint(item, list)) points.push_back(*point);
    return points;
}

base::Json VisibleNodes() {
    const DrawList list = DrawList::Gather();
    base::Json nodes = base::Json::array();
    for (const DrawList::Item& item : list.Items()) {
        if (!IsVisible(item)) continue;
        const Rect rect = ScreenRectOf(*item.graphic);
        nodes.push_back({{"path", item.graphic->GetNode()->Path()},
                         {"rect",
                          {base::RoundToInt(rect.x), base::RoundToInt(Screen::kHeight - rect.Max().y),
                           base::RoundToInt(rect.width), base::RoundToInt(rect.height)}},
                         {"text", item.graphic->ShownText()},
                         {"sprite", item.graphic->ShownSprite()},
                         {"tappable", TapPoint(item, list).has_value()}});
    }
    return nodes;
}

std::string VisibleText() {
    const DrawList list = DrawList::Gather();
    std::string text;
    for (const DrawList::Item& item : list.Items())
        if (IsVisible(item) && !item.graphic->ShownText().empty()) text += item.graphic->ShownText() + "\n";
    return text;
}

std::vector<std::string> Blemishes() {
    const DrawList list = DrawList::Gather();
    std::vector<std::string> found;
    // A control is as large as the largest of its parts that take hits.
    std::map<Node*, Vec2> controls;
    for (const DrawList::Item& item : list.Items()) {
        if (!item.onScreenCanvas || !IsVisible(item)) continue;
        Node* node = item.graphic->GetNode();
        if (Node* control = item.takesHits ? ControlOf(node) : nullptr) {
            const Vec2 size = ScreenRectOf(*item.graphic).Size(), known = controls[control];
            controls[control] = {std::max(size.x, known.x), std::max(size.y, known.y)};
        }
        auto* label = dynamic_cast<engine::Label*>(item.graphic);
        if (!label || label->Text().empty()) continue;
        const float least =
            label->style.minSize > 0 ? std::min(label->style.minSize, label->style.size) : label->style.size;
        if (label->style.ellipsis && label->Block().Overflows(node->Size()))
            found.push_back(base::Format("{0} is cut short: {1}", node->Path(), label->Text()));
        if (least < kSmallestText) found.push_back(base::Format("{0} may be {1} px high", node->Path(), least));
    }
    for (const auto& [control, size] : controls)
        if (base::RoundToInt(std::min(size.x, size.y)) < kSmallestControl)
            found.push_back(
                base::Format("{0} is {1} x {2}", control->Path(), base::RoundToInt(size.x), base::RoundToInt(size.y)));
    return found;
}

} // namespace drive
