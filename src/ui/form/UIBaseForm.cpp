/*
 * Ties a form's canvas order, event handlers and running tasks to its opens and closes. OnInit
 * readies the canvas and notes its layout order, which OnDepthChanged builds on. OnOpen starts a
 * new showing and then lets the subclass register its handlers; OnClose ends the showing and takes
 * off what Listen added.
 */
#include "ui/form/UIBaseForm.h"

#include "base/Context.h"
#include "base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/widgets/Label.h"
#include "startup/runtime/MessengerComponent.h"
#include "ui/form/TolvUIHelpers.h"

namespace ui {
namespace {

struct MainFont {
    std::string s_MainFont;
};

startup::MessengerComponent& Messenger() {
    return framework::Registry::Get<startup::MessengerComponent>();
}

} // namespace

int UIBaseForm::Depth() const {
    return m_CachedCanvas->sortingOrder;
}

void UIBaseForm::SetMainFont(const std::string& mainFont) {
    if (mainFont.empty()) return base::LogLine(base::LogLevel::Error, "Main font is invalid.");
    base::Static<MainFont>().s_MainFont = mainFont;

    engine::Node* scratch = engine::Node::Create();
    auto* label = scratch->AddComponent<engine::Label>();
    label->SetText(mainFont);
    // Measuring is what has the font loaded; the width itself is not used.
    label->PreferredWidth();
    engine::Destroy(scratch);
}

void UIBaseForm::OnInit(const base::Any& userData) {
    UIFormLogic::OnInit(userData);
    m_CachedCanvas = GetNode()->GetOrAddComponent<engine::Canvas>();
    m_CachedCanvas->overrideSorting = true;
    // Must be read before OnDepthChanged moves the canvas, since that adds it to each order it
    // works out.
    OriginalDepth = m_CachedCanvas->sortingOrder;
    m_CanvasGroup = GetNode()->GetOrAddComponent<engine::CanvasGroup>();
    GetNode()->Stretch();
}

void UIBaseForm::OnOpen(const base::Any& userData) {
    // A tab page can be opened twice without a close, and must not then listen twice.
    m_listening.Clear();
    m_showing.Restart();
    UIFormLogic::OnOpen(userData);
    // Comes last, so that Listen fills an emptied set and callbacks can bind to the new showing.
    OnRegisterEvent();
}

void UIBaseForm::OnClose(bool isShutdown, const base::Any& userData) {
    UIFormLogic::OnClose(isShutdown, userData);
    m_IsShutdown = isShutdown;
    // An animation that outlived this showing would close, or hide, the next one.
    StopRoutines();
    m_showing.End();
    m_listening.Clear();
    OnUnRegisterEvent();
}

void UIBaseForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // In a group of depth 2, the form at place 3 with a layout order of 5 gets 2 + 300 + 5 + 10000
    // = 10307.
    const int order = uiGroupDepth + DepthFactor * depthInUIGroup + OriginalDepth + TolvUIGroupHelper::DepthFactor;
    // The canvases move by the difference, so nested ones keep their distance from the form's own.
    // One that lies 100 or more above it reaches into the range of the next form.
    const int shift = order - Depth();
    UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    for (engine::Canvas* canvas : GetComponentsInChildren<engine::Canvas>(true))
        canvas->sortingOrder += shift;
}

void UIBaseForm::SendEvent(std::uint32_t eventName, const base::Any& pSender) {
    Messenger().SendEvent(eventName, pSender);
}

void UIBaseForm::RegisterEvent(std::uint32_t eventName, startup::RegistFunction pFunction) {
    Messenger().RegisterEvent(eventName, std::move(pFunction));
}

void UIBaseForm::UnRegisterEvent(std::uint32_t eventName, const startup::RegistFunction& pFunction) {
    Messenger().UnRegisterEvent(eventName, pFunction);
}

} // namespace ui
