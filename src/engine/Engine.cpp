/*
 * Owns the parts of the engine and runs them in a fixed order each frame. Run measures real time
 * and passes it to Step, which moves the clock, delivers input, updates the scene and raises the
 * phases that other systems listen to. The current engine is kept in the context, where Get finds
 * it. Shutdown ends the work once, whether it is called directly or by the destructor.
 */
#include "engine/Engine.h"

#include "base/Context.h"
#include "base/Log.h"
#include "engine/animation/AnimationData.h"
#include "engine/asset/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/input/InputRouter.h"
#include "engine/layout/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/window/Display.h"

#include <chrono>
#include <set>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

struct CurrentEngine {
    Engine* engine = nullptr;
};

// The names of the pictures that could not be read, each logged once.
struct UnreadablePictures {
    std::set<std::string, std::less<>> names;
};

// A picture that claims to be larger than the engine draws, or that cannot be read, is none, as if it were missing:
// the rest of its pack loads, and a form that names it opens.
Asset LoadSprite(const std::string& path, const std::string& bytes) {
    std::string name = std::filesystem::path(path).stem().string();
    // A picture that Refuses turns down comes back as null from here, without the warning and the
    // note below.
    if (SpritePtr sprite = Sprite::FromImage(bytes, name, path); sprite || Sprite::Refuses(bytes)) return sprite;
    // Keyed by path, so two pictures with the same stem in different folders each get their
    // warning.
    if (base::Static<UnreadablePictures>().names.insert(path).second)
        base::Log(base::LogLevel::Warning, "The picture \"{}\" ({}) cannot be read: it is drawn as a missing one", name,
                  path);
    Assets::NoteMissing(name);
    return {};
}

} // namespace

Engine::Engine(EngineOptions options)
    : m_options(std::move(options)), m_clock(std::make_unique<Clock>(m_options.simulatedUtcMilliseconds)),
      m_display(std::make_unique<Display>(m_options.window, m_options.title)), m_input(std::make_unique<InputRouter>()),
      m_scene(std::make_unique<Scene>()) {
    // A throw here means that the destructor does not run, so the engine already registered stays
    // the current one.
    if (Exists()) throw std::logic_error("Each engine needs a context of its own");
    base::Static<CurrentEngine>().engine = this;
    Assets::AddLoader(".png", LoadSprite);
    RegisterAnimationAssets();
    RegisterAudio();
    RegisterPrefabAssets();
}

Engine::~Engine() {
    // Get() still works during both of these calls, because the pointer is cleared after them. The
    // second DestroyAll takes nodes made since an earlier Shutdown, which would return at once
    // here.
    Shutdown();
    m_scene->DestroyAll();
    base::Static<CurrentEngine>().engine = nullptr;
}

Engine& Engine::Get() {
    Engine* engine = base::Static<CurrentEngine>().engine;
    if (!engine) throw std::logic_error("There is no engine");
    return *engine;
}

bool Engine::Exists() {
    return base::Static<CurrentEngine>().engine != nullptr;
}

base::Event<>& Engine::On(Phase phase) {
    return m_phases[static_cast<int>(phase)];
}

void Engine::Raise(Phase phase) {
    On(phase).Invoke();
}

void Engine::Step(float seconds) {
    m_clock->BeginFrame(seconds);
    m_input->Dispatch();
    Raise(Phase::Network);

    // The clock decides how many fixed steps fit in the frame. Contacts are worked out after the
    // components have moved in the same step.
    while (m_clock->NextFixedStep()) {
        m_scene->RunFixedUpdate();
        Raise(Phase::FixedUpdate);
        Raise(Phase::Physics);
    }

    m_scene->RunUpdate();
    Raise(Phase::Update);
    m_clock->Resume(Clock::Moment::Tasks);
    for (const Phase phase : {Phase::Timers, Phase::Tweens, Phase::Animation, Phase::Events})
        Raise(phase);

    m_scene->RunLateUpdate();
    Raise(Phase::LateUpdate);
    Raise(Phase::Layout);
    m_clock->Resume(Clock::Moment::EndOfFrame);
    Raise(Phase::EndOfFrame);
    m_scene->FreeDestroyed();
}

void Engine::Run() {
    using Steady = std::chrono::steady_clock;
    // Where presenting waits for the display, that sets the pace and this only catches a hidden window.
    const auto shortestFrame = std::chrono::microseconds(m_display->WaitsForRefresh() ? 4000 : 16667);
    // The first frame gets almost no time. A quit seen in PollEvents still lets its frame be
    // stepped and drawn before the loop ends.
    for (auto last = Steady::now(); !m_quitRequested;) {
        const auto now = Steady::now();
        if (!m_display->PollEvents(*m_input)) Quit();
        Step(std::chrono::duration<float>(now - last).count());
        m_display->Present();
        last = now;
        // Counted from the frame's start: with a shortest frame of 16.667 ms, 10 ms of work leaves
        // 6.667 ms of sleep, and 20 ms leaves none.
        std::this_thread::sleep_until(now + shortestFrame);
    }
}

void Engine::Shutdown() {
    // Set before Quitting is raised, so a listener that calls Shutdown again returns here.
    if (std::exchange(m_shutDown, true)) return;
    Quitting.Invoke();
    m_clock->DropWaits();
    m_scene->DestroyAll();
    base::Context::Current().DropTasks();
}

} // namespace engine
