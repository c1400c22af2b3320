#include "tools/drive/Sight.h"

#include "engine/layout/Registry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/window/Screen.h"
#include "framework/fsm/ProcedureComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "startup/launch/GameEntry.h"
#include "tools/drive/Placement.h"

#include <filesystem>
#include <ranges>

namespace drive {

using base::Rect;
using base::Vec2;
using engine::DrawList;
using engine::Node;
using engine::Screen;

namespace {

// Where the node or the first of its parts is drawn, back to front; none if nothing of it is drawn.
std::optional<std::size_t> DrawnAt(const Node& node, const DrawList& list) {
    for (std::size_t i = 0; i < list.Items().size(); ++i)
        if (const Node* drawn = list.Items()[i].graphic->GetNode(); drawn == &node || drawn->IsChildOf(&node)) return i;
    return std::nullopt;
}

// Whether what takes a press there is drawn before the node, in its own form: the node itself takes no presses and
// lies over nothing that does, as a prompt on a popup's panel lies over the popup's mask, which takes the press.
bool LiesOver(const Node& node, const engine::Graphic& hit, const DrawList& list) {
    const std::optional<std::size_t> at = DrawnAt(node, list), under = DrawnAt(*hit.GetNode(), list);
    return at && under && *under < *at && FormOf(node) && FormOf(node) == FormOf(*hit.GetNode());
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
            // A caption takes no hits itself, and is reached through the control it is on, or through a control
            // within that one which lies under its text, as a locked tab's lock does.
            Node* const control = ControlOf(hit);
            const Node* const wanted = ControlOf(&node);
            const auto* label = node.GetComponent<engine::Label>();
            const bool caption = wanted != &node && label && !label->raycastTarget;
            if (hit->IsChildOf(&node) ||
                (control && wanted && (control == wanted || (caption && control->IsChildOf(wanted)))) ||
                (!wanted && LiesOver(node, *hits.front(), list)))
                return {point};
        }
    }
    return {.obstacle = "covered"};
}

// `tail` is the query after a slash, and `path` the node's, which each child lengthens in place while it is matched.
void Match(Node& node, std::string_view query, std::string_view tail, std::string& path, std::vector<Node*>& byName,
           std::vector<Node*>& byText) {
    if (path.ends_with(tail))
        byName.push_back(&node);
    else if (const auto* graphic = node.GetComponent<engine::Graphic>(); graphic && graphic->ShownText() == query)
        byText.push_back(&node);
    const std::size_t length = path.size();
    for (Node* child : node.Children()) {
        path.append("/").append(child->Name());
        Match(*child, query, tail, path, byName, byText);
        path.resize(length);
    }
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
    const std::string tail = "/" + std::string(query);
    for (Node* place : places) {
        std::vector<Node*> found{engine::FindBoundNode(*place, query)}, byText;
        std::string path = "/" + place->Path();
        Match(*place, query, tail, path, found, byText);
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

engine::Graphic* HitAt(Vec2 point) {
    const std::vector<engine::Graphic*> hits = DrawList::Gather().HitsAt(point);
    return hits.empty() ? nullptr : hits.front();
}

engine::Node* ControlAt(Vec2 point) {
    engine::Graphic* hit = HitAt(point);
    return hit ? ControlOf(hit->GetNode()) : nullptr;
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
        if (const auto* image = dynamic_cast<const engine::Image*>(item.graphic);
            image && (image->grey || image->stateGrey))
            nodes.back()["grey"] = true;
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

} // namespace drive
