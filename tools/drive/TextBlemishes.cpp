#include "tools/drive/TextBlemishes.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/render/Graphic.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Motion.h"
#include "engine/window/Screen.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIGroup.h"
#include "startup/launch/GameEntry.h"
#include "tools/drive/Placement.h"
#include "tools/drive/Wording.h"
#include "ui/catalogue/ConstantUI.h"
#include "ui/widgets/UIButtonSuper.h"

#include <ranges>

namespace drive {

using base::Rect;
using engine::DrawList;
using engine::Node;
using engine::Screen;

namespace {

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

// A box narrower than this many times the size of its text holds a caption, which is read at a glance; in a wider one,
// a text is read line by line, as a paragraph, and may end on a short line.
constexpr float kCaptionWidth = 15;
// A last word alone that is narrower than this share of the line above looks left behind.
constexpr float kShortLine = 0.5f;
// A caption that the layout breaks into more lines than this is squeezed into too narrow a box.
constexpr std::size_t kCaptionLines = 3;

// The words of a line: the runs that the layout keeps together, so that each Chinese character counts as one.
std::size_t WordsOn(const engine::TextLayout::Line& line) {
    std::size_t words = 0;
    for (std::size_t i = 0; i < line.glyphs.size(); ++i)
        if (!line.glyphs[i].IsBlank() && (i == 0 || engine::CanBreakBetween(line.glyphs[i - 1], line.glyphs[i])))
            ++words;
    return words;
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

// Texts whose ink shares less than this each way only graze, as a number set against its unit does.
constexpr float kTextGraze = 6;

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
                // not, nor does what a form drawn between them lays over the text, as a dialog's title bar over the
                // screen behind the dialog.
                for (std::size_t over = back + 1; over < drawing.size(); ++over) {
                    const Drawn& cover = drawing[over];
                    const bool between = cover.form != behind.form && cover.form != picture.form;
                    if (over != front && cover.hides && (cover.box || cover.block || between) &&
                        Within(part, cover.rect, 0))
                        return false;
                }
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

} // namespace

bool IsTyped(const engine::Label& label) {
    if (!label.style.richText) return true;
    for (const Node* place = label.GetNode(); place; place = place->Parent())
        if (const auto* box = place->GetComponent<engine::InputField>(); box && box->textLabel == &label) return true;
    return false;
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
    wrapping.squeezed = wrapping.wraps && lines.size() > kCaptionLines;
    const engine::TextLayout::Line &last = lines.back(), &above = lines[lines.size() - 2];
    if (endedByLayout(lines.size() - 2) && WordsOn(last) == 1 && WordsOn(above) >= 2 &&
        last.width < above.width * kShortLine)
        wrapping.lastAlone = base::Trim(std::string_view(label.Text()).substr(last.begin, last.end - last.begin));
    return wrapping;
}

float SmallestShownSize(const engine::Label& label) {
    const float least = label.style.minSize > 0 ? std::min(label.style.minSize, label.style.size) : label.style.size;
    return least * RestingScaleOf(*label.GetNode());
}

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
    if (!IsTyped(label)) {
        const Wrapping wrapping = WrappingOf(label);
        if (!wrapping.lastAlone.empty()) say(base::Format("leaves {0} alone on its last line", wrapping.lastAlone));
        if (wrapping.squeezed) say(base::Format("is squeezed into {0} lines", wrapping.lines));
    }
    // A picture keeps a pixel to spare round its ink.
    if (!Within(ink, clip, 1) && !IsScrolledPartlyOut(*node, clip)) say("is clipped");
    Node* control = ControlOf(node);
    if (!control || control == node || !FaceOf(*control)) return;
    const Rect face = Screen::RectOf(control);
    if (ink.Overlaps(face) && (ink.x < face.x + kEdgeRoom || ink.Max().x > face.Max().x - kEdgeRoom))
        say(base::Format("reaches a side of {0}", control->Name()));
}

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

} // namespace drive
