/*
 * Keeps a front-to-back stack of forms and tells their logic what their place in it means.
 * BringToFront and Remove edit the stack, and UIComponent then calls Refresh to bring the
 * remaining forms up to date. Each edit raises m_changes, by which a Refresh already under way
 * notices that a hook has changed the group.
 */
#include "framework/ui/UIGroup.h"

#include "framework/ui/UIForm.h"
#include "framework/ui/UIHelpers.h"

#include <algorithm>

namespace framework {
namespace {

// Sets the flag and answers whether that changed it.
bool Turn(bool& flag, bool value) {
    return std::exchange(flag, value) != value;
}

} // namespace

UIGroup::UIGroup(std::string name, int depth, UIGroupHelperBase* helper)
    : m_name(std::move(name)), m_depth(depth), m_helper(helper) {
    helper->SetDepth(depth);
}

UIGroupHelperBase* UIGroup::Helper() const {
    return m_helper;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const {
    std::vector<UIForm*> forms;
    for (UIForm* form : m_forms)
        if (form) forms.push_back(form);
    return forms;
}

UIForm* UIGroup::CurrentUIForm() const {
    const std::vector<UIForm*> forms = GetAllUIForms();
    return forms.empty() ? nullptr : forms.front();
}

UIForm* UIGroup::GetUIForm(int serialId) const {
    for (UIForm* form : m_forms)
        if (form && form->SerialId() == serialId) return form;
    return nullptr;
}

UIForm* UIGroup::GetUIForm(std::string_view assetName) const {
    for (UIForm* form : m_forms)
        if (form && form->UIFormAssetName() == assetName) return form;
    return nullptr;
}

void UIGroup::BringToFront(UIForm& form) {
    ++m_changes;
    // Erased before the insert, so that a form already in the stack moves and is not listed twice.
    // Null entries go too.
    std::erase_if(m_forms, [&](const UIForm* each) { return !each || each == &form; });
    m_forms.insert(m_forms.begin(), &form);
}

void UIGroup::Remove(UIForm& form) {
    ++m_changes;
    std::erase_if(m_forms, [&](const UIForm* each) { return !each || each == &form; });
    // What OnReveal and OnResume began gets its matching end.
    if (Turn(form.m_covered, true)) form.Tell(&UIFormLogic::OnCover);
    // Both flags are now true, as in a new form, so a reused instance gets OnResume and OnReveal
    // afresh.
    if (Turn(form.m_paused, true)) form.Tell(&UIFormLogic::OnPause);
}

void UIGroup::Refresh() {
    // A hook that closes or refocuses a form refreshes the group itself, and then this pass is out of date.
    const int changes = m_changes;
    const auto current = [&] { return m_changes == changes; };

    const std::vector<UIForm*> forms = GetAllUIForms();
    int depth = static_cast<int>(forms.size());
    bool paused = false;
    for (UIForm* form : forms) {
        const bool covered = form != forms.front();
        form->m_depthInGroup = depth--;
        // A form still inside OnOpen is passed over, and pauses nothing behind it yet.
        if (!form->m_opening) {
            form->Tell(&UIFormLogic::OnDepthChanged, m_depth, form->m_depthInGroup);
            // Resume comes before reveal and cover before pause, and each step checks that the
            // last hook left the group alone.
            if (current() && !paused && Turn(form->m_paused, false)) form->Tell(&UIFormLogic::OnResume);
            if (current() && Turn(form->m_covered, covered))
                form->Tell(covered ? &UIFormLogic::OnCover : &UIFormLogic::OnReveal);
            if (current() && paused && Turn(form->m_paused, true)) form->Tell(&UIFormLogic::OnPause);
            if (!current()) return;
        }
        // Takes effect from the next form on: if the front one of three asks for it, the other two
        // are paused.
        paused = paused || (form->m_pauseCovered && !form->m_opening);
    }
}

} // namespace framework
