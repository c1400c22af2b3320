/*
 * Runs a stepped guide over the controls of other forms. Refresh picks the first step not yet
 * reached, has the subclass show its hole, switches the GuideStep nodes to match and moves the
 * hand there. GuideHole keeps fitting its node to the live control, and LateUpdate asks each time
 * whether that control can be tapped, hiding the guide's content while it cannot. GuideBlock draws
 * the veil round the active hole and lets touches through inside it.
 */
#include "screens/character/guides/GuideForm.h"

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/widgets/Label.h"
#include "engine/window/Screen.h"
#include "ui/UIExtension.h"

namespace screens {
namespace {

// Added on each of the four sides: a control seen as 100 by 40 gets a hole of 116 by 56.
constexpr float kHoleMargin = 8;
constexpr base::Color kVeil = base::Color::Rgb(0x140E28, 0.66f);

constexpr base::Rect kScreen{0, 0, engine::Screen::kWidth, engine::Screen::kHeight};

// Depth first, a parent before its children. A hidden node ends the search of its whole branch, so
// a hidden namesake is passed over for a shown one further on.
engine::Node* FindShown(engine::Node* root, std::string_view name) {
    if (!root->ActiveInHierarchy()) return nullptr;
    if (root->Name() == name) return root;
    for (engine::Node* child : root->Children())
        if (engine::Node* found = FindShown(child, name)) return found;
    return nullptr;
}

// Widens low and high, which the caller must have set to a starting box. Corners go through world
// space into the control's units, since a caption may sit at any depth below it.
void AddCaptions(const engine::Node* control, const engine::Node* node, base::Vec2& low, base::Vec2& high) {
    for (const engine::Node* child : node->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (auto* label = child->GetComponent<engine::Label>())
            if (const base::Rect ink = label->InkedRect(); !ink.IsEmpty())
                for (const base::Vec2& corner : {ink.Min(), ink.Max()}) {
                    const base::Vec2 at(control->InverseTransformPoint(child->TransformPoint(base::Vec3(corner, 0))));
                    low = glm::min(low, at);
                    high = glm::max(high, at);
                }
        AddCaptions(control, child, low, high);
    }
}

// What of a control the player sees, in its own units: its rectangle, and the ink of the captions in it, which may
// hang below it, as a tile button's does. A hole that fitted the rectangle alone would veil the caption's foot.
base::Rect SeenRect(const engine::Node* control) {
    const base::Rect own = control->LocalRect();
    base::Vec2 low = own.Min(), high = own.Max();
    AddCaptions(control, control, low, high);
    return base::Rect::FromCorners(low, high);
}

} // namespace

void GuideForm::OnInit(const base::Any& userData) {
    UIFixBaseForm::OnInit(userData);
    m_hold = m_Rect_Hand->Parent()->GetOrAddComponent<engine::CanvasGroup>();
}

void GuideForm::OnOpen(const base::Any& userData) {
    UIFixBaseForm::OnOpen(userData);
    _step = 1;
    m_unneeded = false;
    // IsGuideMode is still false here, so a guide with nothing left is marked as unneeded instead
    // of being closed in the middle of its own opening; LateUpdate closes it.
    Refresh();
    IsGuideMode = !m_unneeded;
}

void GuideForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFixBaseForm::OnClose(isShutdown, userData);
    _step = 1;
    IsGuideMode = false;
}

void GuideForm::Next() {
    // With three steps, a call at step 3 makes _step 4 and closes; a call at step 1 makes it 2,
    // and Refresh may then skip further.
    if (IsGuideMode) ++_step > _maxStep ? Close() : Refresh();
}

void GuideForm::Refresh() {
    while (_step <= _maxStep && Reached(_step))
        ++_step;
    if (_step > _maxStep) {
        if (IsGuideMode) return Close();
        m_unneeded = true;
        m_hold->alpha = 0;
        m_hold->blocksRaycasts = false;
        return;
    }
    m_hole = ShowStep();
    for (GuideStep* shown : GetNode()->GetComponentsInChildren<GuideStep>(true))
        shown->GetNode()->SetActive(shown->step == _step);
    PlaceHand();
}

void GuideForm::LateUpdate() {
    if (m_unneeded) return ui::UIExtension::CloseUIForm(this);
    // Placed again each time, because GuideHole may have moved the hole since.
    PlaceHand();
    const bool reachable = CanReach(StepTarget());
    m_hold->alpha = reachable ? 1 : 0;
    m_hold->blocksRaycasts = reachable;
}

engine::Node* GuideForm::StepTarget() const {
    const GuideHole* hole = m_hole ? m_hole->GetComponent<GuideHole>() : nullptr;
    return hole ? hole->Target() : nullptr;
}

// Tests the control's centre alone. The guide's own graphics are skipped, and the first other hit
// decides: it must belong to the target. No hit at all counts as out of reach.
bool GuideForm::CanReach(const engine::Node* target) const {
    if (!target || !target->ActiveInHierarchy()) return false;
    const base::Vec2 centre = engine::Screen::RectOf(target).Center();
    if (!kScreen.Contains(centre)) return false;
    for (const engine::Graphic* hit : engine::Input::Raycast(centre))
        if (!hit->GetNode()->IsChildOf(GetNode())) return hit->GetNode()->IsChildOf(target);
    return false;
}

void GuideForm::PlaceHand() {
    m_Rect_Hand->SetPosition(m_hole ? m_hole->Position() : base::Vec3(0));
}

void GuideHole::Update() {
    // Cleared first, so that a closed form or a hidden control leaves no stale target; the hole
    // itself then keeps its last place and size.
    m_target = nullptr;
    const ui::UIBaseForm* owner = ui::UIExtension::GetUI(form);
    if (!owner) return;
    for (const std::string& name : controls) {
        engine::Node* control = FindShown(owner->GetNode(), name);
        if (!control) continue;
        m_target = control;
        const base::Rect seen = SeenRect(control);
        GetNode()->SetSize(seen.Size() + 2 * kHoleMargin);
        return GetNode()->SetPosition(control->TransformPoint(base::Vec3(seen.Center(), 0)));
    }
}

bool GuideBlock::IsRaycastLocationValid(base::Vec2 screenPoint) const {
    return std::ranges::none_of(Holes(), [&](const engine::Node* hole) {
        return hole && hole->ActiveInHierarchy() && engine::Screen::Contains(hole, screenPoint);
    });
}

void GuideBlock::Draw(engine::Painter& painter) {
    const base::Rect all = GetNode()->LocalRect();
    // With no active hole both stay at zero: the side strips have no height, and the other two
    // meet at the node's origin.
    base::Vec2 low(0), high(0);
    for (const engine::Node* hole : Holes()) {
        if (!hole || !hole->ActiveInHierarchy()) continue;
        const auto corners = hole->WorldCorners();
        // Whole pixels, so that the four strips round the hole meet without a seam.
        low = glm::round(base::Vec2(GetNode()->InverseTransformPoint(corners[0])));
        high = glm::round(base::Vec2(GetNode()->InverseTransformPoint(corners[2])));
    }
    // In a rectangle from 0,0 to 750,1334 with a hole from 300,200 to 450,320, the full-width
    // strips are 200 and 1014 high; the side strips are 120 high and each 300 wide.
    painter.FillRect({all.x, all.y, all.width, low.y - all.y}, kVeil);
    painter.FillRect({all.x, high.y, all.width, all.y + all.height - high.y}, kVeil);
    painter.FillRect({all.x, low.y, low.x - all.x, high.y - low.y}, kVeil);
    painter.FillRect({high.x, low.y, all.x + all.width - high.x, high.y - low.y}, kVeil);
}

} // namespace screens
