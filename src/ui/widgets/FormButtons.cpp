/*
 * Buttons set up in layouts end here in a call that opens a form. One kind keeps its form both as
 * text and as an enum value, which are reconciled just before opening. The help kind looks up its
 * table row at the moment of the tap and hands it to the form.
 */
#include "ui/widgets/FormButtons.h"

#include "config/global/TextTables.h"
#include "config/loading/GameTables.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"
#include "ui/widgets/UIButtonSuper.h"

namespace ui {

void OpenFormByName(std::string& name, EUIFormId& id) {
    if (name.empty()) name = base::EnumName(id);
    if (const auto named = base::ParseEnum<EUIFormId>(name))
        id = *named;
    else
        startup::Logger::Error("Failed to parse '" + name + "' to EUIFormId: there is no such form");
    // Reached after a failed parse too: the id is then unchanged, and its form opens.
    UIExtension::OpenUI(id);
}

void HallBtnItem::SetEUIFormId(EUIFormId id) {
    // Both are written, because a name left over from before would override the new id at the next
    // click.
    m_EUIFormId = id;
    m_eUIFormIdName = base::EnumName(id);
}

void HallBtnItem::OnClickSkipBtn() {
    OpenFormByName(m_eUIFormIdName, m_EUIFormId);
}

void HallBtnItem::OnCreate() {
    if (!m_SkipBtn) m_SkipBtn = GetComponent<engine::Button>();
    if (m_SkipBtn) m_SkipBtn->onClick.Add({this, &HallBtnItem::OnClickSkipBtn});
}

const config::HelpConfig* HelpItem::GetHelpConfig(int id) {
    return config::Tb().TbHelp->GetOrDefault(id);
}

void HelpItem::OnCreate() {
    _clickBtn = GetNode()->GetOrAddComponent<UIButtonSuper>();
}

void HelpItem::OnStart() {
    _clickBtn->onClick.Clear();
    _clickBtn->onClick.Add(
        {this, [this] { UIExtension::OpenUI(EUIFormId::UIHelpForm, FormData(GetHelpConfig(_helpId))); }});
}

void Advice::OnShowAdviceDetail() {
    UIExtension::OpenUI(EUIFormId::UIAdviceDetailForm);
}

} // namespace ui
