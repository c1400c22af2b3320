#include "tools/drive/Blemishes.h"

#include "base/Format.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/widgets/Flow.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Motion.h"
#include "engine/window/Screen.h"
#include "tools/drive/Placement.h"
#include "tools/drive/TextBlemishes.h"
#include "ui/widgets/UIButtonSuper.h"

#include <map>
#include <ranges>
#include <set>

namespace drive {

using base::Rect;
using base::Vec2;
using engine::DrawList;
using engine::Node;
using engine::Screen;

namespace {

constexpr int kSmallestText = 20;
constexpr int kSmallestControl = 72;

// A box placed on the screen keeps this far from its sides.
constexpr float kScreenMargin = 8;

struct Seen {
    Node* node;
    Rect rect;
    // Where it comes in the drawing, back to front.
    std::size_t order = 0;
};

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    return b.IsEmpty() ? a : Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// A dot covers a text that it is drawn over, in the same form, unless a panel drawn between them hides the text there.
// What scrolls passes under what does not.
bool Covers(const Seen& dot, const Rect& disc, const Seen& text, const std::vector<Seen>& surfaces) {
    const Rect ink = Inset(text.rect, kEdgeRoom);
    if (text.order > dot.order || !ink.Overlaps(disc) || text.node->IsChildOf(dot.node)) return false;
    if (FormOf(*text.node) != FormOf(*dot.node) || ScrolledWith(*text.node) != ScrolledWith(*dot.node)) return false;
    const Rect both = ink.Intersection(disc);
    return std::ranges::none_of(surfaces, [&](const Seen& surface) {
        return surface.order > text.order && surface.order < dot.order && Within(both, surface.rect, 0);
    });
}

// A panel or card that is not a band across the screen keeps clear of the screen's sides.
void CheckSurface(const Node& node, const Rect& rect, const Rect& clip, std::vector<std::string>& found) {
    if (IsScrolledPartlyOut(node, clip)) return;
    for (const int axis : {0, 1}) {
        const float low = rect.Min()[axis], high = rect.Max()[axis], side = kWholeScreen.Size()[axis];
        const bool band = low <= 0 && high >= side;
        if (!band && ((low < kScreenMargin && high > 0) || (high > side - kScreenMargin && low < side)))
            found.push_back(base::Format("{0} touches the side of the screen", node.Path()));
    }
}

// Rows, columns, grids and lists, other than those whose gap has their cells overlap on purpose.
bool IsFlow(const Node& node) {
    if (const auto* line = node.GetComponent<engine::LineLayout>()) return line->spacing >= 0;
    if (const auto* grid = node.GetComponent<engine::GridLayout>()) return grid->spacing.x >= 0 && grid->spacing.y >= 0;
    return ScrollerOf(node) != nullptr;
}

class Faces {
public:
    explicit Faces(std::vector<Seen> painted) : m_painted(std::move(painted)) {}

    // What is painted of the node and below it, as it is now and at another scale of the node's own.
    Rect Now(const Node* node) {
        const auto [known, added] = m_faces.try_emplace(node);
        if (added)
            for (const Seen& part : m_painted)
                if (part.node->IsChildOf(node)) known->second = Union(known->second, part.rect);
        return known->second;
    }
    Rect At(const Node* node, base::Vec3 scale) {
        const Vec2 pivot = Screen::PointOf(node), by = Vec2(scale) / Vec2(node->LocalScale());
        const Rect now = Now(node);
        return Rect::FromCorners(pivot + (now.Min() - pivot) * by, pivot + (now.Max() - pivot) * by);
    }
    Rect AtRest(const Node* node) {
        if (const auto* button = node->GetComponent<ui::UIButtonSuper>()) return At(node, button->RestingScale());
        if (const auto* motion = node->GetComponent<engine::Motion>(); motion && motion->Enabled())
            return At(node, motion->RestingScale());
        return Now(node);
    }
    // Whether something that holds the node, and not `other`, lies over or under that already, as a box does over
    // what it was opened from: then they are not neighbours.
    bool Layered(const Node* node, const Node* other, const Rect& its) {
        for (const Node* place = node->Parent(); place && !other->IsChildOf(place); place = place->Parent())
            if (Inset(Now(place), 0.5f).Overlaps(its)) return true;
        return false;
    }
    // Under the pointer.
    Rect Swollen(const Node* node) {
        const auto* button = node->GetComponent<ui::UIButtonSuper>();
        return button ? At(node, button->SwollenScale()) : AtRest(node);
    }

private:
    std::vector<Seen> m_painted;
    std::map<const Node*, Rect> m_faces;
};

// A cell as its flow left it, at the scale that it rests at.
Rect CellAtRest(const Node& cell) {
    base::Vec3 scale = cell.LocalScale();
    if (const auto* button = cell.GetComponent<ui::UIButtonSuper>())
        scale = button->RestingScale();
    else if (const auto* motion = cell.GetComponent<engine::Motion>(); motion && motion->Enabled())
        scale = motion->RestingScale();
    const Rect local = cell.LocalRect();
    const Vec2 corner = Vec2(cell.LocalPosition()) + local.Min() * Vec2(scale);
    return Screen::TransformOf(cell.Parent())
        .Bounds({corner.x, corner.y, local.width * scale.x, local.height * scale.y});
}

// The cells of a flow lie side by side.
void CheckCells(const Node& flow, std::vector<std::string>& found) {
    std::vector<std::pair<const Node*, Rect>> cells;
    for (const Node* child : flow.Children()) {
        const auto* item = child->GetComponent<engine::LayoutItem>();
        if (child->ActiveInHierarchy() && !(item && item->Enabled() && item->ignoreLayout))
            cells.emplace_back(child, Inset(CellAtRest(*child), 0.5f));
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            if (cells[i].second.Overlaps(cells[j].second))
                found.push_back(base::Format("{0} overlaps {1}", cells[i].first->Path(), cells[j].first->Name()));
}

// A control that swells under the pointer stays clear of the controls beside it.
void CheckSwelling(Faces& faces, const std::set<const Node*>& controls, std::vector<std::string>& found) {
    for (const Node* control : controls) {
        const auto* button = control->GetComponent<ui::UIButtonSuper>();
        if (!button || button->SwollenScale() == button->RestingScale()) continue;
        const Rect rest = Inset(faces.AtRest(control), 0.5f), swollen = Inset(faces.Swollen(control), 0.5f);
        for (const Node* other : controls) {
            if (control->IsChildOf(other) || other->IsChildOf(control)) continue;
            const Rect its = Inset(faces.AtRest(other), 0.5f);
            if (!rest.Overlaps(its) && swollen.Overlaps(its) && !faces.Layered(control, other, its))
                found.push_back(base::Format("{0} swells over {1}", control->Path(), other->Path()));
        }
    }
}

// Whether a motion moves the node within its control, as a chest that wobbles: where it reaches then is not where it
// rests.
bool Swings(const Node& node, const Node& control) {
    for (const Node* place = &node; place && place != &control; place = place->Parent())
        if (const auto* motion = place->GetComponent<engine::Motion>(); motion && motion->Enabled()) return true;
    return false;
}

// Whether the node lies in a box, a panel or bubble that holds it and not the other, as a talent's box with its button
// does over the tiles beside the talent.
bool InBoxOver(const Node& node, const Node& other) {
    for (const Node* place = node.Parent(); place && !other.IsChildOf(place); place = place->Parent())
        if (const auto* image = place->GetComponent<engine::Image>(); image && IsSurface(image->ShownSprite()))
            return true;
    return false;
}

// Two controls of one form take no press in the same place, unless one holds the other or is a box opened over the
// other; otherwise a finger there cannot tell which it gets. What scrolls passes under what does not.
void CheckSharedPresses(const DrawList& list, std::vector<std::string>& found) {
    struct Control {
        const Node* node = nullptr;
        std::vector<Rect> hits;
        bool box = false;
    };
    std::vector<Control> controls;
    for (const DrawList::Item& item : list.Items()) {
        if (!item.onScreenCanvas || !item.takesHits || !IsVisible(item)) continue;
        const Node* control = ControlOf(item.graphic->GetNode());
        if (!control || IsScrolledPartlyOut(*control, item.clip) || Swings(*item.graphic->GetNode(), *control))
            continue;
        const Rect rect = Inset(ScreenRectOf(*item.graphic).Intersection(item.clip), 1);
        // A mask over the whole screen that closes what it is under is no control beside others.
        if (rect.IsEmpty() || rect.width * rect.height > kWholeScreen.width * kWholeScreen.height / 2) continue;
        auto known = std::ranges::find(controls, control, &Control::node);
        if (known == controls.end()) known = controls.insert(controls.end(), {control});
        known->hits.push_back(rect);
        known->box = known->box || IsSurface(item.graphic->ShownSprite());
    }
    // Where the two take presses both, from the top left.
    const auto shared = [](const Control& a, const Control& b) -> std::optional<Vec2> {
        for (const Rect& one : a.hits)
            for (const Rect& other : b.hits)
                if (one.Overlaps(other)) {
                    const Vec2 at = one.Intersection(other).Center();
                    return Vec2(at.x, Screen::kHeight - at.y);
                }
        return std::nullopt;
    };
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control &a = controls[i], &b = controls[j];
            if (a.node->IsChildOf(b.node) || b.node->IsChildOf(a.node) || a.box || b.box) continue;
            if (InBoxOver(*a.node, *b.node) || InBoxOver(*b.node, *a.node)) continue;
            if (FormOf(*a.node) != FormOf(*b.node) || ScrolledWith(*a.node) != ScrolledWith(*b.node)) continue;
            if (const std::optional<Vec2> at = shared(a, b))
                found.push_back(base::Format("{0} shares presses with {1} at {2}, {3}", a.node->Path(), b.node->Path(),
                                             base::RoundToInt(at->x), base::RoundToInt(at->y)));
        }
}

// A text keeps this far from a control beside it that does not hold it, or reads as part of it.
constexpr float kRoomBesideControl = 6;

// A text beside a control keeps clear of what is drawn of it, unless one holds the other: "Claim" set against the
// last letters of a line reads as if the button cut them off. A caption over a control, or under it, is laid out in
// the same box by design.
void CheckTextBesideControls(const std::vector<Seen>& texts, const std::vector<Seen>& pictures,
                             const std::set<const Node*>& controls, std::vector<std::string>& found) {
    std::map<const Node*, std::vector<Rect>> faces;
    for (const Node* control : controls)
        for (const Seen& picture : pictures)
            if (picture.node->IsChildOf(control)) faces[control].push_back(picture.rect);
    for (const Seen& text : texts) {
        const Node* holder = ControlOf(text.node);
        const Rect ink = Inset(text.rect, kEdgeRoom);
        for (const auto& [control, parts] : faces) {
            if (control == holder || text.node->IsChildOf(control) || control->IsChildOf(text.node)) continue;
            if (FormOf(*text.node) != FormOf(*control) || ScrolledWith(*text.node) != ScrolledWith(*control)) continue;
            // A box opened over the control frames what it holds.
            if (InBoxOver(*text.node, *control) || InBoxOver(*control, *text.node)) continue;
            const bool touches = std::ranges::any_of(parts, [&](const Rect& part) {
                const bool level = ink.y < part.Max().y && part.y < ink.Max().y;
                const float gap = std::max(part.x - ink.Max().x, ink.x - part.Max().x);
                return level && gap < kRoomBesideControl && !Within(ink, part, 0);
            });
            if (touches)
                found.push_back(base::Format("{0} touches {1}: {2}", text.node->Path(), control->Path(),
                                             text.node->GetComponent<engine::Label>()->Text()));
        }
    }
}

// A control hidden this far under a surface is tucked under it; less only grazes its edge or shadow.
constexpr float kTuckedUnder = 8;
// A surface as large as this share of the screen is a dialog or a page.
constexpr float kLargeSurface = 0.25f;

// A control that hangs from the edge of a large panel beside it, in the same group, is drawn clear of it, not tucked
// under it as a tab that the dialog half hides.
void CheckControlsUnderSurfaces(const DrawList& list, std::vector<std::string>& found) {
    std::map<const Node*, std::pair<Rect, std::size_t>> controls;
    std::vector<Seen> surfaces;
    for (std::size_t order = 0; order < list.Items().size(); ++order) {
        const DrawList::Item& item = list.Items()[order];
        if (!item.onScreenCanvas || !IsVisible(item)) continue;
        Node* node = item.graphic->GetNode();
        const Rect rect = ScreenRectOf(*item.graphic).Intersection(item.clip);
        // A control's face is the picture on its own node, as a tab's button, not the icons that stand out of it.
        if (const Node* control = item.takesHits ? ControlOf(node) : nullptr;
            control && !IsScrolledPartlyOut(*control, item.clip)) {
            auto& [face, last] = controls[control];
            if (node == control) face = rect;
            last = order;
        }
        if (IsSurface(item.graphic->ShownSprite()) &&
            rect.width * rect.height >= kLargeSurface * kWholeScreen.width * kWholeScreen.height)
            surfaces.push_back({node, rect, order});
    }
    for (const auto& [control, drawn] : controls) {
        const auto& [face, last] = drawn;
        // A mask over the screen that closes what it is under lies under it by design.
        if (face.IsEmpty() || face.width * face.height > kWholeScreen.width * kWholeScreen.height / 2) continue;
        for (const Seen& surface : surfaces) {
            // A tab hangs beside its dialog in one group; a list opened over the form is another check's.
            if (surface.order < last || surface.node->Parent() != control->Parent()) continue;
            const Rect under = face.Intersection(surface.rect);
            if (std::min(under.width, under.height) >= kTuckedUnder && !Within(face, surface.rect, 0))
                found.push_back(base::Format("{0} tucks under {1}", control->Path(), surface.node->Path()));
        }
    }
}

} // namespace

std::vector<std::string> Blemishes() {
    const DrawList list = DrawList::Gather();
    std::vector<std::string> found;
    std::vector<Seen> painted, pictures, texts, dots, surfaces;
    std::set<const Node*> flows, tappable;
    std::vector<std::pair<engine::Label*, Wrapping>> shownTexts;
    // A control is as large as the largest of its parts that take hits.
    std::map<Node*, Vec2> controls;
    for (const DrawList::Item& item : list.Items()) {
        if (!item.onScreenCanvas || !IsVisible(item)) continue;
        Node* node = item.graphic->GetNode();
        const Rect rect = ScreenRectOf(*item.graphic);
        if (Node* control = item.takesHits ? ControlOf(node) : nullptr) {
            const Vec2 size = rect.Size(), known = controls[control];
            controls[control] = {std::max(size.x, known.x), std::max(size.y, known.y)};
            if (!IsScrolledPartlyOut(*control, item.clip)) tappable.insert(control);
        }
        for (const Node* place = node; place; place = place->Parent())
            if (IsFlow(*place)) flows.insert(place);
        const std::string sprite = item.graphic->ShownSprite();
        if (sprite == "ui_dot") {
            dots.push_back({node, rect.Intersection(item.clip), dots.size() + texts.size() + surfaces.size()});
            if (!Within(rect, kWholeScreen, 0)) found.push_back(base::Format("{0} runs off the screen", node->Path()));
        }
        if (IsSurface(sprite)) {
            CheckSurface(*node, rect, item.clip, found);
            surfaces.push_back({node, rect.Intersection(item.clip), dots.size() + texts.size() + surfaces.size()});
        }
        auto* label = dynamic_cast<engine::Label*>(item.graphic);
        if (!label) {
            // A red dot sits over a corner on purpose.
            if (!sprite.empty() && sprite != "ui_dot" && item.graphic->color.a > 0) {
                painted.push_back({node, rect.Intersection(item.clip)});
                pictures.push_back({node, rect.Intersection(item.clip)});
            }
            continue;
        }
        if (label->Text().empty()) continue;
        const float least = SmallestShownSize(*label);
        if (least < kSmallestText - 0.5f)
            found.push_back(base::Format("{0} may be {1} px high", node->Path(), base::RoundToInt(least)));
        const Rect ink = Screen::TransformOf(node).Bounds(label->InkedRect());
        if (ink.IsEmpty()) continue;
        texts.push_back({node, ink.Intersection(item.clip), dots.size() + texts.size() + surfaces.size()});
        painted.push_back({node, ink.Intersection(item.clip)});
        CheckText(*label, ink, item.clip, found);
        if (!IsTyped(*label)) shownTexts.push_back({label, WrappingOf(*label)});
    }
    // A text that the layout wraps in one place, and that is shown on one line in another of the same kind, has too
    // little room in the first.
    for (const auto& [label, wrapping] : shownTexts) {
        if (!wrapping.wraps) continue;
        // The same text in the same part of the same form, as a player's name on the podium and in the list below.
        const auto fits = [&](const auto& other) {
            const Node &it = *label->GetNode(), &its = *other.first->GetNode();
            return other.first->Text() == label->Text() && its.Name() == it.Name() && FormOf(its) == FormOf(it) &&
                   other.second.lines == 1 && !other.first->Overflows();
        };
        if (const auto other = std::ranges::find_if(shownTexts, fits); other != shownTexts.end())
            found.push_back(base::Format("{0} wraps where {1} shows it on one line: {2}", label->GetNode()->Path(),
                                         other->first->GetNode()->Path(), label->Text()));
    }
    for (const Seen& dot : dots) {
        // The dot is round, and its sprite has room for its shadow.
        const Rect disc = Inset(dot.rect, dot.rect.width * 0.15f);
        for (const Seen& text : texts)
            if (Covers(dot, disc, text, surfaces))
                found.push_back(base::Format("{0} covers {1}: {2}", dot.node->Path(), text.node->Path(),
                                             text.node->GetComponent<engine::Label>()->Text()));
    }
    for (const Node* flow : flows)
        CheckCells(*flow, found);
    Faces faces(std::move(painted));
    CheckSwelling(faces, tappable, found);
    CheckTextBesideControls(texts, pictures, tappable, found);
    CheckControlsUnderSurfaces(list, found);
    CheckTextOverText(list, found);
    CheckSharedPresses(list, found);
    for (const auto& [control, size] : controls)
        if (base::RoundToInt(std::min(size.x, size.y)) < kSmallestControl)
            found.push_back(
                base::Format("{0} is {1} x {2}", control->Path(), base::RoundToInt(size.x), base::RoundToInt(size.y)));
    return found;
}

} // namespace drive
