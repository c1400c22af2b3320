/*
 * Takes a form from request to reuse. OpenUIForm records a request under a new serial id and
 * starts the load; OnLoaded gets an instance from Prepare, puts the form at the front of its group
 * and runs its hooks, while OnFailed reports an open that came to nothing. CloseUIForm takes the
 * form out of its group and queues it in m_closed, from where RecycleClosed returns it to the
 * pool. Hooks may call back into this class, so ids are looked up again after they run, and an
 * entry in m_loading means that the open is still wanted.
 */
#include "framework/ui/UIComponent.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/time/Time.h"
#include "framework/event/EventComponent.h"
#include "framework/pool/InstanceObject.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIHelpers.h"

namespace framework {
namespace {

constexpr char kInstanceRoot[] = "UI Form Instances";
constexpr char kCamera[] = "UICamera";

// The pool's entry for one instance. It keeps the helper that built the instance, so a later
// SetUIFormHelper does not change who releases it.
class FormInstance : public InstanceObject {
public:
    FormInstance(std::string assetName, engine::Asset asset, engine::Node* instance, UIFormHelperBase* helper)
        : InstanceObject(std::move(assetName), std::move(asset), instance), m_helper(helper) {}

private:
    void Release(bool) override { m_helper->ReleaseUIForm(m_asset, Instance()); }

    base::Ref<UIFormHelperBase> m_helper;
};

EventComponent& Events() {
    return Registry::Get<EventComponent>();
}

} // namespace

void UIComponent::OnCreate() {
    FrameworkComponent::OnCreate();
    engine::Node::Create(kInstanceRoot, GetNode())->AddComponent<engine::Canvas>();
    engine::Node* camera = engine::Node::Create(kCamera, GetNode());
    camera->SetTag(kCamera);
    camera->AddComponent<engine::Camera>()->orthographicSize = engine::Camera::kUiSize;
    m_formHelper = engine::Node::Create("UI Form Helper", GetNode())->AddComponent<UIFormHelperBase>();
    m_pool = Registry::Get<ObjectPoolComponent>().CreateSingleSpawnObjectPool<InstanceObject>("UI Instance Pool");
    engine::Engine::Get().On(engine::Phase::EndOfFrame).Add({this, &UIComponent::RecycleClosed});
}

// Found by name on each call, so the node has to keep the name that OnCreate gave it and stay
// below this one.
engine::Node* UIComponent::InstanceRoot() const {
    return GetNode()->Find(kInstanceRoot);
}

void UIComponent::SetUIFormHelper(UIFormHelperBase* helper) {
    m_formHelper = helper;
}

bool UIComponent::AddUIGroup(const std::string& name, int depth, UIGroupHelperBase* helper) {
    if (HasUIGroup(name)) return false;
    if (!helper) {
        helper = engine::Node::Create("UI Group - " + name, InstanceRoot())->AddComponent<UIGroupHelperBase>();
        helper->GetNode()->Stretch();
    }
    // Inserting at the upper bound keeps the groups sorted and puts a new one after those of equal
    // depth: adding depth 0 to depths 0 and 10 gives 0, new 0, 10.
    m_groups.insert(std::ranges::upper_bound(m_groups, depth, {}, &UIGroup::Depth),
                    std::make_unique<UIGroup>(name, depth, helper));
    return true;
}

UIGroup* UIComponent::GetUIGroup(std::string_view name) const {
    const auto found = std::ranges::find(m_groups, name, &UIGroup::Name);
    return found == m_groups.end() ? nullptr : found->get();
}

int UIComponent::OpenUIForm(const std::string& assetName, std::string_view groupName, int priority,
                            bool pauseCoveredUIForm, base::Any userData) {
    UIGroup* group = GetUIGroup(groupName);
    // Thrown before an id is used up or a request recorded, so a failed call leaves nothing
    // behind.
    if (!group) throw std::invalid_argument(fmt::format("UI group '{}' does not exist.", groupName));
    const int serialId = ++m_lastSerialId;
    // Recorded before the load starts, so that its callbacks find the request however early they
    // come. The group pointer stays valid because m_groups only grows and holds each group through
    // a unique_ptr.
    m_loading[serialId] = {assetName, group, pauseCoveredUIForm, std::move(userData)};
    Registry::Get<ResourceComponent>().LoadAsset(
        assetName,
        {{this, [=, this](auto&, const engine::Asset& asset, float, auto&) { OnLoaded(serialId, asset); }},
         {this, [=, this](auto&, LoadResourceStatus, const std::string& why, auto&) { OnFailed(serialId, why); }}},
        {}, priority);
    return serialId;
}

// Finds or makes the instance. The load's hold on the asset passes to a new instance and is otherwise given back.
UIForm& UIComponent::Prepare(const Request& request, const engine::Asset& asset) {
    engine::Node* instance = InstanceObject::SpawnFrom(*m_pool, request.assetName);
    if (instance)
        Registry::Get<ResourceComponent>().UnloadAsset(asset);
    else if ((instance = m_formHelper->InstantiateUIForm(asset)))
        m_pool->Register(std::make_unique<FormInstance>(request.assetName, asset, instance, m_formHelper), true);

    // Also reached with a null instance when the helper could make none; the default CreateUIForm
    // answers null for that, which leads to the throw below.
    UIForm* form = m_formHelper->CreateUIForm(instance, *request.group, request.userData);
    if (form && form->GetComponent<UIFormLogic>()) return *form;
    // No form gets as far as m_closed from here, so RecycleClosed would never return this
    // instance; it is hidden and handed back now.
    if (instance) {
        instance->SetActive(false);
        m_pool->Unspawn(instance);
    }
    throw std::runtime_error("The asset is no form.");
}

void UIComponent::OnLoaded(int serialId, const engine::Asset& asset) {
    // The open was cancelled while its asset loaded. No event is fired for it.
    if (!IsLoadingUIForm(serialId)) return Registry::Get<ResourceComponent>().UnloadAsset(asset);
    // A copy, because a hook below may close this id and so erase the entry while the request is
    // still in use.
    const Request request = m_loading.at(serialId);
    UIForm* form = nullptr;
    try {
        form = &Prepare(request, asset);
    } catch (const std::exception& error) {
        base::ReportException("building a form", std::current_exception());
        // A form of an installed update that this build cannot make: its pack gives way to the last good one, which
        // is tried at once. What shipped is tried no further.
        auto& resources = Registry::Get<ResourceComponent>();
        resources.UnloadAsset(asset);
        if (!resources.SetAside(request.assetName, error.what())) return OnFailed(serialId, error.what());
        // The retry keeps the serial id and its entry in m_loading, so the caller's id stays good
        // and a close in the meantime still cancels it. Another failure comes back through here,
        // until SetAside answers false.
        resources.LoadAsset(
            request.assetName,
            {{this, [=, this](auto&, const engine::Asset& again, float, auto&) { OnLoaded(serialId, again); }},
             {this, [=, this](auto&, LoadResourceStatus, const std::string& why, auto&) { OnFailed(serialId, why); }}});
        return;
    }

    // Filled in before the first hook, so that OnInit can already ask its UIForm for the id, asset
    // name and group.
    form->m_serialId = serialId;
    form->m_assetName = request.assetName;
    form->m_group = request.group;
    form->m_pauseCovered = request.pauseCovered;
    // Only a form that has never been set up has no logic yet. A pooled one keeps it, which is
    // what limits OnInit to once per instance.
    if (!form->m_logic) {
        form->m_logic = form->GetComponent<UIFormLogic>();
        form->Tell(&UIFormLogic::OnInit, request.userData);
    }
    // It counts as loading until here, so a close from what has run so far has cancelled it.
    if (m_loading.erase(serialId) == 0) {
        // Neither OnOpen nor OnClose runs and no event is fired, but the instance still passes
        // through RecycleClosed to the pool.
        form->GetNode()->SetActive(false);
        m_closed.emplace_back(form);
        return;
    }

    // Queued first, so that a form which closes inside OnOpen is reported open before it is reported closed.
    Events().Fire(OpenUIFormSuccessEventArgs{form, serialId, request.assetName, request.userData});
    // In the group before OnOpen runs, so that a close or lookup by id from inside OnOpen finds
    // the form.
    request.group->BringToFront(*form);
    // While this is set, a Refresh caused from inside OnOpen leaves the form's own hooks alone;
    // the Refresh at the end delivers them.
    form->m_opening = true;
    form->Tell(&UIFormLogic::OnOpen, request.userData);
    form->m_opening = false;
    if (!HasUIForm(serialId)) form->GetNode()->SetActive(false); // The rest of OnOpen may have switched it on again.
    request.group->Refresh();
}

void UIComponent::OnFailed(int serialId, const std::string& message) {
    // Taking the entry out ends the loading state before anything is reported, yet keeps the
    // request alive for the event. An empty handle means that the open was cancelled, which is not
    // reported.
    const auto entry = m_loading.extract(serialId);
    if (!entry) return;
    const Request& request = entry.mapped();
    const std::string text = fmt::format("Cannot open form '{}': {}", request.assetName, message);
    base::LogLine(base::LogLevel::Warning, text);
    Events().Fire(OpenUIFormFailureEventArgs{serialId, request.assetName, text, request.userData});
}

void UIComponent::CloseUIForm(int serialId, const base::Any& userData) {
    if (m_loading.erase(serialId) > 0) return;
    UIForm* form = GetUIForm(serialId);
    if (!form) return;
    UIGroup& group = *form->m_group;
    // Removed before OnClose, so that a second close of the same id from a hook finds nothing and
    // returns. Remove also sends any OnCover and OnPause still owed, ahead of OnClose.
    group.Remove(*form);
    form->Tell(&UIFormLogic::OnClose, m_shuttingDown, userData);
    // Skipped at shutdown, so that the forms behind are not revealed or resumed just before their
    // own close.
    if (!m_shuttingDown) group.Refresh();
    Events().Fire(CloseUIFormCompleteEventArgs{serialId, form->m_assetName, &group, userData});
    m_closed.emplace_back(form);
}

void UIComponent::CloseUIForm(UIForm* form, const base::Any& userData) {
    if (form) CloseUIForm(form->SerialId(), userData);
}

// Back to front, so that nothing is revealed just to be closed.
void UIComponent::CloseAllLoadedUIForms() {
    // The list is a copy, so closing may change the groups meanwhile. A form that an earlier
    // OnClose has already closed is still alive, as it waits in m_closed, and its id is simply not
    // found.
    for (UIForm* form : GetAllLoadedUIForms())
        CloseUIForm(form);
}

void UIComponent::CloseAllLoadingUIForms() {
    // The loads themselves run on; OnLoaded gives each asset back when it finds no entry.
    m_loading.clear();
}

void UIComponent::RefocusUIForm(UIForm* form, const base::Any& userData) {
    if (!form || !HasUIForm(form->SerialId())) return;
    form->m_group->BringToFront(*form);
    form->m_group->Refresh();
    // Asked again because a hook run by Refresh may have closed the form.
    if (HasUIForm(form->SerialId())) form->Tell(&UIFormLogic::OnRefocus, userData);
}

UIForm* UIComponent::GetUIForm(int serialId) const {
    for (const auto& group : m_groups)
        if (UIForm* form = group->GetUIForm(serialId)) return form;
    return nullptr;
}

UIForm* UIComponent::GetUIForm(std::string_view assetName) const {
    // If several forms share the asset, the one in the lowest group wins, and within that group
    // the front one.
    for (const auto& group : m_groups)
        if (UIForm* form = group->GetUIForm(assetName)) return form;
    return nullptr;
}

std::vector<UIForm*> UIComponent::GetAllLoadedUIForms() const {
    std::vector<UIForm*> all;
    for (const auto& group : m_groups) {
        const std::vector<UIForm*> forms = group->GetAllUIForms();
        // Groups hold their forms front to back, hence the reversal. With B in front of A at depth
        // 0 and C alone at depth 10, the result is A, B, C.
        all.insert(all.end(), forms.rbegin(), forms.rend());
    }
    return all;
}

bool UIComponent::IsLoadingUIForm(std::string_view assetName) const {
    return std::ranges::any_of(m_loading, [&](const auto& entry) { return entry.second.assetName == assetName; });
}

std::vector<int> UIComponent::GetAllLoadingUIFormSerialIds() const {
    std::vector<int> ids;
    for (const auto& entry : m_loading)
        ids.push_back(entry.first);
    return ids;
}

// Goes through a copy of the list, so a form opened by one of these hooks gets its first update in
// a later call.
void UIComponent::Update() {
    // One that an earlier form's update has closed counts as paused.
    for (UIForm* form : GetAllLoadedUIForms())
        if (!form->m_paused) form->Tell(&UIFormLogic::OnUpdate, engine::Time::Delta(), engine::Time::UnscaledDelta());
}

// At the end of the frame, so that a form is never reused or destroyed under the code that closed it.
void UIComponent::RecycleClosed() {
    // Swapped out first, so that a form closed inside OnRecycle goes into a fresh list for the
    // next run and does not disturb this loop.
    for (UIForm* form : std::exchange(m_closed, {})) {
        if (!form) continue;
        form->Tell(&UIFormLogic::OnRecycle);
        // Cleared after OnRecycle, which can still read the id, and before the pool gets the
        // instance back.
        form->m_serialId = 0;
        m_pool->Unspawn(form->GetNode());
    }
}

void UIComponent::OnShutdown() {
    // Set first, because CloseUIForm passes it to OnClose and skips the refresh by it. Loading
    // forms are dropped last, which also cancels whatever an OnClose has just asked to open.
    m_shuttingDown = true;
    CloseAllLoadedUIForms();
    CloseAllLoadingUIForms();
}

} // namespace framework
