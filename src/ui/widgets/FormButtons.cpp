#include "ui/widgets/FormButtons.h"

#include "config/global/TextTables.h"
#include "config/loading/GameTables.h"
#include "startup/runtime/Logger.h"
#include "ui/UIExtension.h"
#include "ui/widgets/UIButtonSuper.h"

namespace ui {

void HallBtnItem::SetEUIFormId(EUIFormId id) {
    m_EUIFormId = id;
    m_eUIFormIdName = base::EnumName(id);
}

void HallBtnItem::OnClickSkipBtn() {
    if (m_eUIFormIdName.empty()) m_eUIFormIdName = base::EnumName(m_EUIFormId);
    if (const auto id = base::ParseEnum<EUIFormId>(m_eUIFormIdName))
        m_EUIFormId = *id;
    else
        startup::Logger::Error("Failed to parse '" + m_eUIFormIdName + "' to EUIFormId: there is no such form");
    UIExtension::OpenUI(m_EUIFormId);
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
