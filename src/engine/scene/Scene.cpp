#include "engine/scene/Scene.h"

#include "base/Prefetch.h"
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

template <class Match>
Node* FindActive(Node* node, const Match& match) {
    if (!node->ActiveSelf()) return nullptr;
    if (Node* found = match(node)) return found;
    for (int i = 0; i < node->ChildCount(); ++i)
        if (Node* found = FindActive(node->Child(i), match)) return found;
    return nullptr;
}

template <class Match>
Node* FindActive(const Match& match) {
    for (Node* root : Scene::Roots())
        if (Node* found = FindActive(root, match)) return found;
    return nullptr;
}

} // namespace

Scene::Scene() = default;
Scene::~Scene() = default;

Scene& Scene::Current() {
    return Engine::Get().GetScene();
}

const std::vector<Node*>& Scene::Roots() {
    return Current().m_roots;
}

Node* Scene::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    return FindActive([&](Node* node) -> Node* {
        if (node->Name() != path.substr(0, slash)) return nullptr;
        return slash == std::string_view::npos ? node : node->Find(path.substr(slash + 1));
    });
}

Node* Scene::FindWithTag(std::string_view tag) {
    return FindActive([&](Node* node) { return node->Tag() == tag ? node : nullptr; });
}

Node* Scene::Load(std::string name) {
    if (RootOf(name)) throw std::logic_error("The scene is loaded already: " + name);
    auto& loaded = Current().m_loaded;
    std::erase_if(loaded, [](const base::Ref<Node>& root) { return !root; });
    return loaded.emplace_back(Node::Create(std::move(name)));
}

bool Scene::Unload(std::string_view name) {
    Node* root = RootOf(name);
    Destroy(root);
    return root != nullptr;
}

Node* Scene::RootOf(std::string_view name) {
    for (Node* root : Current().m_loaded)
        if (root && root->Name() == name) return root;
    return nullptr;
}

void Scene::Persist(Node* node) {
    for (Node* root : Current().m_loaded)
        if (root && root != node && node->IsChildOf(root)) return node->SetParent(nullptr, true);
}

void Scene::Enlist(Component& component) {
    for (int pass = 0; pass < Component::kPasses; ++pass) {
        if (component.m_idlePasses >> pass & 1) continue;
        component.m_passSlots[pass] = static_cast<int>(m_passes[pass].size());
        m_passes[pass].emplace_back(&component);
    }
    if (!component.m_started) m_unstarted.emplace_back(&component);
}

void Scene::Delist(Component& component) {
    for (int pass = 0; pass < Component::kPasses; ++pass)
        Vacate(static_cast<Component::Pass>(pass), component);
}

void Scene::Vacate(Component::Pass pass, Component& component) {
    component.m_sleepingPasses &= ~(1u << pass);
    if (const int slot = std::exchange(component.m_passSlots[pass], -1); slot >= 0) {
        m_passes[pass][static_cast<std::size_t>(slot)] = {};
        ++m_holes[pass];
    }
}

void Scene::StartPending() {
    while (!m_unstarted.empty()) {
        for (Component* component : std::exchange(m_unstarted, {})) {
            if (!component || !component->m_running || component->m_started) continue;
            component->m_started = true;
            component->Call(&Component::OnStart);
        }
    }
}

// A component enabled during a pass waits for the next one. One that turns out to have no such hook leaves the pass.
// A sleeper is stepped over as a hole is, and one woken before its turn takes it.
//
// A crowd's components, and what their hooks read, lie all over the heap, and few are still cached from the last
// frame. So the pass asks for each component's first line some places ahead of its turn, and then lets it ask for
// what that leads to, one hop nearer at a time, so that by its turn what it reads is at hand or on its way.
void Scene::Run(Component::Pass pass, void (Component::*hook)()) {
    StartPending();
    constexpr std::size_t kAhead = 4;
    std::vector<Slot>& running = m_passes[pass];
    const std::size_t count = running.size();
    const auto ask = [&](std::size_t at, int hop) {
        if (at >= count) return;
        if (!running[at].Awake()) return;
        const Component* ahead = running[at].Get();
        if (!(ahead->m_fetchlessPasses >> pass & 1)) ahead->FetchAhead(pass, hop);
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (const std::size_t at = i + (Component::kFetchHops + 1) * kAhead; at < count && running[at].Awake())
            base::Prefetch(running[at].Get());
        for (int hop = Component::kFetchHops - 1; hop >= 0; --hop)
            ask(i + static_cast<std::size_t>(hop + 1) * kAhead, hop);
        if (!running[i].Awake()) continue;
        Component* component = running[i].Get();
        component->Call(hook);
        // Its memory lasts to the end of the frame, also if the hook destroyed it.
        if (component->m_idlePasses >> pass & 1) Vacate(pass, *component);
    }
}

void Scene::RunFixedUpdate() {
    Run(Component::kFixedPass, &Component::FixedUpdate);
}

void Scene::RunUpdate() {
    Run(Component::kUpdatePass, &Component::Update);
}

void Scene::RunLateUpdate() {
    Run(Component::kLatePass, &Component::LateUpdate);
}

void Scene::FreeDestroyed() {
    while (!m_destroyed.empty())
        std::exchange(m_destroyed, {}).clear(); // A destructor may destroy more.

    // Squeezing a pass moves, and renumbers, every component after its first hole: in a crowd, thousands of them. So
    // it waits until a quarter of the pass is holes, which a pass steps over for the price of reading a null, and then
    // costs no more than the holes themselves did to make.
    for (int pass = 0; pass < Component::kPasses; ++pass) {
        std::vector<Slot>& running = m_passes[pass];
        if (m_holes[pass] == 0 || m_holes[pass] * 4 < running.size()) continue;
        std::size_t kept = std::ranges::find(running, nullptr, &Slot::Get) - running.begin();
        for (std::size_t i = kept; i < running.size(); ++i) {
            Component* component = running[i].Get();
            if (!component) continue;
            component->m_passSlots[pass] = static_cast<int>(kept);
            running[kept++] = running[i];
        }
        running.resize(kept);
        m_holes[pass] = 0;
    }
}

void Scene::DestroyAll() {
    while (!m_roots.empty() || !m_destroyed.empty()) {
        while (!m_roots.empty())
            Destroy(m_roots.back());
        FreeDestroyed();
    }
}

} // namespace engine
