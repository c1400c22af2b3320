#include "tools/drive/Sight.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/layout/Registry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Flow.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Motion.h"
#include "engine/widgets/ScrollView.h"
#include "engine/window/Screen.h"
#include "framework/fsm/ProcedureComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"
#include "startup/launch/GameEntry.h"
#include "ui/catalogue/ConstantUI.h"
#include "ui/widgets/UIButtonSuper.h"

#include <filesystem>
#include <map>
#include <ranges>
#include <set>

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

const Node* FormOf(const Node& node);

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

// What Blemishes looks at.

// Ink closer than this to the side of the control that it is on reads as cut by it.
constexpr float kEdgeRoom = 2;
// A box placed on the screen keeps this far from its sides.
constexpr float kScreenMargin = 8;

struct Seen {
    Node* node;
    Rect rect;
    // Where it comes in the drawing, back to front.
    std::size_t order = 0;
};

Rect Inset(const Rect& rect, float by) {
    return Rect::FromCorners(rect.Min() + by, rect.Max() - by);
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    return b.IsEmpty() ? a : Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

bool Within(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.Max().x <= outer.Max().x + slack &&
           inner.Max().y <= outer.Max().y + slack;
}

const engine::ScrollView* ScrollerOf(const Node& content) {
    const Node* viewport = content.Parent();
    const auto* scroll =
        viewport && viewport->Parent() ? viewport->Parent()->GetComponent<engine::ScrollView>() : nullptr;
    return scroll && scroll->Content() == &content ? scroll : nullptr;
}

// A row of a list that is partly scrolled out of its view is cut by the view, as it should be.
bool IsScrolledPartlyOut(const Node& node, const Rect& clip) {
    for (const Node* place = &node; place->Parent(); place = place->Parent())
        if (ScrollerOf(*place->Parent()) && !Within(Screen::RectOf(place), clip, 1)) return true;
    return false;
}

// The content of the innermost scroll view that the node is in, if any. What scrolls passes under what does not.
const Node* ScrolledWith(const Node& node) {
    for (const Node* place = &node; place; place = place->Parent())
        if (ScrollerOf(*place)) return place;
    return nullptr;
}

// The open form that the node belongs to, if any. One form in front of another hides it, or dims it.
const Node* FormOf(const Node& node) {
    for (const OpenForm& form : OpenForms())
        if (node.IsChildOf(form.node)) return form.node;
    return nullptr;
}

// The drawn part of a control: the image on its node.
const engine::Image* FaceOf(const Node& control) {
    const auto* face = control.GetComponent<engine::Image>();
    return face && face->sprite && face->color.a > 0 ? face : nullptr;
}

// What a reader sees of the label, with a sprite as a blank.
std::string Plain(const engine::Label& label) {
    std::string plain;
    for (const engine::StyledCharacter& character : engine::ReadText(label.Text(), label.style.richText, 1))
        if (!character.sprite.empty() || character.code >= 0x80)
            plain += ' ';
        else
            plain += static_cast<char>(character.code);
    return plain;
}

// What a reader sees of the label, with a sprite as a blank, in UTF-8.
std::string Shown(const engine::Label& label) {
    std::u32string shown;
    for (const engine::StyledCharacter& character : engine::ReadText(label.Text(), label.style.richText, 1))
        shown += character.sprite.empty() ? character.code : U' ';
    return base::ToUtf8(shown);
}

// The word round a byte offset of the text, with a slash where a line ends inside it.
std::string BrokenWord(std::string_view text, std::size_t at) {
    const auto inWord = [&](std::size_t i) {
        return text[i] != ' ' && text[i] != '\n' && text[i] != '<' && text[i] != '>';
    };
    std::size_t from = std::min(at, text.size()), to = from;
    while (from > 0 && inWord(from - 1))
        --from;
    while (to < text.size() && inWord(to))
        ++to;
    return base::Format("{0}/{1}", text.substr(from, at - from), text.substr(at, to - at));
}

bool InEnglish() {
    const auto* localization = framework::Registry::Find<framework::LocalizationComponent>();
    return !localization || framework::WordSpace(localization->Language) == " ";
}

// What a player typed, such as a name, stands as they wrote it: a label that reads no markup shows such a text, and so
// does a text box.
bool IsTyped(const engine::Label& label) {
    if (!label.style.richText) return true;
    for (const Node* place = label.GetNode(); place; place = place->Parent())
        if (const auto* box = place->GetComponent<engine::InputField>(); box && box->textLabel == &label) return true;
    return false;
}

// How a text lies in its lines.
struct Wrapping {
    std::size_t lines = 0;
    // Whether the layout ended a line where the text does not.
    bool wraps = false;
    // The last line's word, where a line that the layout ended leaves it alone and short below a line of several, in a
    // box as narrow as a caption's.
    std::string lastAlone;
};

// A box narrower than this many times the size of its text holds a caption, which is read at a glance; in a wider one,
// a text is read line by line, as a paragraph, and may end on a short line.
constexpr float kCaptionWidth = 15;
// A last word alone that is narrower than this share of the line above looks left behind.
constexpr float kShortLine = 0.5f;

// The words of a line: the runs that the layout keeps together, so that each Chinese character counts as one.
std::size_t WordsOn(const engine::TextLayout::Line& line) {
    std::size_t words = 0;
    for (std::size_t i = 0; i < line.glyphs.size(); ++i)
        if (!line.glyphs[i].IsBlank() && (i == 0 || engine::CanBreakBetween(line.glyphs[i - 1], line.glyphs[i])))
            ++words;
    return words;
}

Wrapping WrappingOf(engine::Label& label) {
    const engine::TextLayout& layout = label.Layout();
    const std::vector<engine::TextLayout::Line>& lines = layout.lines;
    Wrapping wrapping{.lines = lines.size()};
    // A line that the text ends itself is followed by one that starts past its end, beyond the line break.
    const auto endedByLayout = [&](std::size_t line) { return lines[line].end == lines[line + 1].begin; };
    for (std::size_t line = 0; line + 1 < lines.size(); ++line)
        wrapping.wraps = wrapping.wraps || endedByLayout(line);
    if (lines.size() < 2 || label.GetNode()->Size().x >= kCaptionWidth * layout.fontSize) return wrapping;
    const engine::TextLayout::Line &last = lines.back(), &above = lines[lines.size() - 2];
    if (endedByLayout(lines.size() - 2) && WordsOn(last) == 1 && WordsOn(above) >= 2 &&
        last.width < above.width * kShortLine)
        wrapping.lastAlone = base::Trim(std::string_view(label.Text()).substr(last.begin, last.end - last.begin));
    return wrapping;
}

// A text is cut short, runs over its box, runs words together, is clipped by a mask, or reaches a side of the button
// that it is on.
void CheckText(engine::Label& label, const Rect& ink, const Rect& clip, std::vector<std::string>& found) {
    Node* node = label.GetNode();
    const auto say = [&](std::string_view what) {
        found.push_back(base::Format("{0} {1}: {2}", node->Path(), what, label.Text()));
    };
    if (label.Overflows()) say(label.style.ellipsis ? "is cut short" : "runs over its box");
    if (const std::string join = IsTyped(label) ? "" : RunTogether(Plain(label)); !join.empty())
        say(base::Format("runs {0} together", join));
    // A long name or message may break where it must.
    if (!IsTyped(label))
        for (const std::size_t at : label.WordBreaks())
            say(base::Format("breaks {0} across lines", BrokenWord(label.Text(), at)));
    if (const std::string mark = IsTyped(label) || !InEnglish() ? "" : NotEnglish(Shown(label)); !mark.empty())
        say(base::Format("is not English: {0}", mark));
    if (const std::string alone = IsTyped(label) ? "" : WrappingOf(label).lastAlone; !alone.empty())
        say(base::Format("leaves {0} alone on its last line", alone));
    // A picture keeps a pixel to spare round its ink.
    if (!Within(ink, clip, 1) && !IsScrolledPartlyOut(*node, clip)) say("is clipped");
    Node* control = ControlOf(node);
    if (!control || control == node || !FaceOf(*control)) return;
    const Rect face = Screen::RectOf(control);
    if (ink.Overlaps(face) && (ink.x < face.x + kEdgeRoom || ink.Max().x > face.Max().x - kEdgeRoom))
        say(base::Format("reaches a side of {0}", control->Name()));
}

} // namespace

namespace {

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

bool IsSurface(std::string_view sprite) {
    return sprite.starts_with("panel_") || sprite.starts_with("card_") || sprite.starts_with("bubble");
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

// How large the node is drawn on the screen against its own size, as its parents rest: a button swollen under the
// pointer or a motion halfway through its swing counts at the scale that it comes back to.
float RestingScaleOf(const Node& node) {
    float scale = glm::length(Screen::TransformOf(&node).yAxis);
    for (const Node* place = &node; place; place = place->Parent()) {
        const float now = place->LocalScale().y;
        float rest = now;
        if (const auto* button = place->GetComponent<ui::UIButtonSuper>())
            rest = button->RestingScale().y;
        else if (const auto* motion = place->GetComponent<engine::Motion>(); motion && motion->Enabled())
            rest = motion->RestingScale().y;
        if (now != 0) scale *= std::abs(rest / now);
    }
    return scale;
}

// The smallest that the label's text may be drawn on the screen, once it has shrunk as far as its style lets it.
float SmallestShownSize(const engine::Label& label) {
    const float least = label.style.minSize > 0 ? std::min(label.style.minSize, label.style.size) : label.style.size;
    return least * RestingScaleOf(*label.GetNode());
}

// Texts whose ink shares less than this each way only graze, as a number set against its unit does.
constexpr float kTextGraze = 6;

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

// What CheckTextOverText looks at: a text's ink, or something that hides what is drawn before it.
struct Drawn {
    engine::Label* label = nullptr;
    Rect rect;
    bool hides = false;
    const Node* form = nullptr;
    // A panel, card or bubble, which frames what it holds.
    bool box = false;
    const Node* node = nullptr;
    // A plain block of colour.
    bool block = false;
};

// A text whose ink comes this close to what is left of a text behind, beside its backing, reads on into it.
constexpr float kReadsOn = 64;

// A backing of a line of text alone, such as a pill under a prompt, hides only part of a text of a form behind, on the
// same line, so that what is left of that beside the backing reads on into the text in front: "Within 2[Tap to
// continue]Weapon". A box frames what it holds, a control its caption, and a box the bar that is part of it.
void CheckTextBesideBacking(const std::vector<Drawn>& drawing, std::vector<std::string>& found) {
    // A backing that is part of something larger of its form.
    const auto attached = [&](std::size_t backing) {
        const Rect& rect = drawing[backing].rect;
        for (const Drawn& other : drawing)
            if (&other != &drawing[backing] && other.hides && other.form == drawing[backing].form &&
                other.rect.Overlaps(rect) && !Within(other.rect, rect, 0))
                return true;
        return false;
    };
    for (std::size_t front = 0; front < drawing.size(); ++front) {
        const Drawn& text = drawing[front];
        if (!text.label || text.rect.IsEmpty() || ControlOf(text.label->GetNode())) continue;
        for (std::size_t back = 0; back < front; ++back) {
            const Drawn& behind = drawing[back];
            if (!behind.label || behind.rect.IsEmpty() || behind.form == text.form) continue;
            const float shared =
                std::min(text.rect.Max().y, behind.rect.Max().y) - std::max(text.rect.y, behind.rect.y);
            if (shared < std::min(text.rect.height, behind.rect.height) / 2) continue;
            // Whether that part of the text behind is still to be seen.
            const auto seen = [&](float from, float to) {
                const Rect part = Rect::FromCorners({from, behind.rect.y}, {to, behind.rect.Max().y});
                if (part.width < kTextGraze) return false;
                for (std::size_t between = back + 1; between < front; ++between)
                    if (drawing[between].hides && Within(part, drawing[between].rect, 0)) return false;
                return true;
            };
            for (std::size_t between = back + 1; between < front; ++between) {
                const Rect& backing = drawing[between].rect;
                if (!drawing[between].hides || drawing[between].box || drawing[between].form != text.form ||
                    !Within(text.rect, backing, 0) || backing.height > 3 * text.rect.height ||
                    !backing.Overlaps(behind.rect) || Within(behind.rect, backing, 0) || attached(between))
                    continue;
                const bool left = text.rect.x - backing.x < kReadsOn && seen(behind.rect.x, backing.x);
                const bool right =
                    backing.Max().x - text.rect.Max().x < kReadsOn && seen(backing.Max().x, behind.rect.Max().x);
                if (left || right) {
                    found.push_back(base::Format("{0} reads on into {1} beside its backing: {2}",
                                                 text.label->GetNode()->Path(), behind.label->GetNode()->Path(),
                                                 behind.label->Text()));
                    break;
                }
            }
        }
    }
}

// An image of a colour alone, which paints a plain block of it, as a veil that hides the screen behind a popup.
bool IsBlock(const engine::Graphic& graphic) {
    const auto* image = dynamic_cast<const engine::Image*>(&graphic);
    return image && !image->sprite && !image->additive && !image->preserveAspect && image->fillAmount >= 1;
}

// Whether the node is of a popup, which the game opens over whatever screen is there, rather than of a bar that stands
// over a screen by design, as the top bar does over what scrolls beneath it.
bool InPopup(const Node& node) {
    for (const framework::UIForm* form : startup::GameEntry::UI()->GetAllLoadedUIForms())
        if (node.IsChildOf(form->GetNode()))
            return form->GetUIGroup() && form->GetUIGroup()->Name() == base::EnumName(ui::EUIGroupName::PopUI);
    return false;
}

// A picture wider than this belongs to the look of its form, as rays or a ribbon, rather than being one thing over the
// screen behind.
constexpr float kLonePicture = 300;

// A picture of a popup, as its gift over its title, hides part of a line of text of the screen behind and leaves it
// to be read on across the picture, as one: "3 Da[gift] 14 Day(s)". A box frames what it holds, and a veil that
// hides the screen behind hides the line whole.
void CheckTextAcrossPicture(const std::vector<Drawn>& drawing, std::vector<std::string>& found) {
    for (std::size_t front = 0; front < drawing.size(); ++front) {
        const Drawn& picture = drawing[front];
        const Rect& rect = picture.rect;
        if (picture.label || !picture.hides || picture.box || rect.IsEmpty() || rect.width > kLonePicture ||
            !InPopup(*picture.node))
            continue;
        // What is to be seen of the texts behind beside the picture on each side, and whether the picture cuts one.
        struct Side {
            const Drawn* text = nullptr;
            bool cut = false;
        };
        std::vector<std::pair<Side, Side>> lines;
        for (std::size_t back = 0; back < front; ++back) {
            const Drawn& behind = drawing[back];
            if (!behind.label || behind.rect.IsEmpty() || behind.form == picture.form) continue;
            if (rect.y > behind.rect.y + kEdgeRoom || rect.Max().y < behind.rect.Max().y - kEdgeRoom) continue;
            const auto seen = [&](float from, float to) {
                const Rect part = Rect::FromCorners({from, behind.rect.y}, {to, behind.rect.Max().y});
                if (part.width < kTextGraze) return false;
                // A picture lets through what its sprite leaves clear, as rays do; a box or a block of colour does
                // not.
                for (std::size_t over = back + 1; over < drawing.size(); ++over)
                    if (over != front && (drawing[over].box || drawing[over].block) &&
                        Within(part, drawing[over].rect, 0))
                        return false;
                return true;
            };
            const bool cut = behind.rect.Overlaps(rect);
            Side left, right;
            if (behind.rect.x < rect.x && behind.rect.Max().x > rect.x - kReadsOn &&
                seen(std::max(behind.rect.x, rect.x - kReadsOn), std::min(behind.rect.Max().x, rect.x)))
                left = {&behind, cut};
            if (behind.rect.Max().x > rect.Max().x && behind.rect.x < rect.Max().x + kReadsOn &&
                seen(std::max(behind.rect.x, rect.Max().x), std::min(behind.rect.Max().x, rect.Max().x + kReadsOn)))
                right = {&behind, cut};
            if (left.text || right.text) lines.push_back({left, right});
        }
        // A line reads across where a text is seen on each side and the picture cuts one of them.
        const auto readsAcross = [&](const Side& left, const Side& right) {
            if (!left.text || !right.text || !(left.cut || right.cut)) return false;
            const Rect &a = left.text->rect, &b = right.text->rect;
            return std::min(a.Max().y, b.Max().y) - std::max(a.y, b.y) >= std::min(a.height, b.height) / 2;
        };
        for (const auto& [left, unused] : lines) {
            const auto across =
                std::ranges::find_if(lines, [&](const auto& line) { return readsAcross(left, line.second); });
            if (across == lines.end()) continue;
            const Drawn& cut = left.cut ? *left.text : *across->second.text;
            found.push_back(base::Format("{0} hides part of {1}, which reads on across it: {2}", picture.node->Path(),
                                         cut.label->GetNode()->Path(), cut.label->Text()));
            break;
        }
    }
}

// A text is not drawn over another, unless something that hides the one behind lies between them there. A form in
// front of another dims it but does not hide it.
void CheckTextOverText(const DrawList& list, std::vector<std::string>& found) {
    std::vector<Drawn> drawing;
    for (const DrawList::Item& item : list.Items()) {
        if (!item.onScreenCanvas || !IsVisible(item)) continue;
        const Node* form = FormOf(*item.graphic->GetNode());
        if (auto* label = dynamic_cast<engine::Label*>(item.graphic)) {
            const Rect ink =
                label->Text().empty() ? Rect{} : Screen::TransformOf(label->GetNode()).Bounds(label->InkedRect());
            if (!ink.IsEmpty()) drawing.push_back({label, Inset(ink.Intersection(item.clip), kEdgeRoom), false, form});
        } else if (item.graphic->color.a * item.alpha >= 0.99f &&
                   (!item.graphic->ShownSprite().empty() || IsBlock(*item.graphic))) {
            drawing.push_back({nullptr, ScreenRectOf(*item.graphic).Intersection(item.clip), true, form,
                               IsSurface(item.graphic->ShownSprite()), item.graphic->GetNode(),
                               IsBlock(*item.graphic)});
        }
    }
    CheckTextBesideBacking(drawing, found);
    CheckTextAcrossPicture(drawing, found);
    for (std::size_t back = 0; back < drawing.size(); ++back) {
        if (!drawing[back].label || drawing[back].rect.IsEmpty()) continue;
        for (std::size_t front = back + 1; front < drawing.size(); ++front) {
            const Drawn& text = drawing[front];
            if (!text.label || !text.rect.Overlaps(drawing[back].rect)) continue;
            const Node *behind = drawing[back].label->GetNode(), *over = text.label->GetNode();
            const Rect both = text.rect.Intersection(drawing[back].rect);
            if (behind->IsChildOf(over) || over->IsChildOf(behind) || std::min(both.width, both.height) < kTextGraze)
                continue;
            const auto hidden = [&](std::size_t between) {
                return drawing[between].hides && Within(both, drawing[between].rect, 0);
            };
            bool covered = false;
            for (std::size_t between = back + 1; between < front && !covered; ++between)
                covered = hidden(between);
            if (!covered)
                found.push_back(
                    base::Format("{0} lies over {1}: {2}", over->Path(), behind->Path(), drawing[back].label->Text()));
        }
    }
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

std::vector<std::string> Blemishes() {
    const DrawList list = DrawList::Gather();
    std::vector<std::string> found;
    std::vector<Seen> painted, texts, dots, surfaces;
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
            if (!sprite.empty() && sprite != "ui_dot" && item.graphic->color.a > 0)
                painted.push_back({node, rect.Intersection(item.clip)});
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
    CheckTextOverText(list, found);
    CheckSharedPresses(list, found);
    for (const auto& [control, size] : controls)
        if (base::RoundToInt(std::min(size.x, size.y)) < kSmallestControl)
            found.push_back(
                base::Format("{0} is {1} x {2}", control->Path(), base::RoundToInt(size.x), base::RoundToInt(size.y)));
    return found;
}

} // namespace drive
