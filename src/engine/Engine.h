// The engine: the scene, the clocks, input and the screen, and the frame that drives them. The application makes one
// inside its base::Context and destroys it before that context; everything else reaches it through Engine::Get().
//
// A system joins the frame by listening to its phase:
//     Engine::Get().On(Phase::Tweens).Add({this, &Tweens::Step});
#pragma once

#include "base/Delegate.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Clock;
class Display;
class InputRouter;
class Scene;

// In the order of a frame. Pointer and key events are delivered before the first, destroyed objects are freed after
// the last, and then the frame is drawn.
enum class Phase {
    Network,     // Completions of requests and loads.
    FixedUpdate, // Each fixed step, after the components' FixedUpdate.
    Physics,     // Each fixed step: movement and contacts.
    Update,      // After the components' Update. Waiting tasks resume next.
    Timers,
    Tweens,
    Animation,
    Events,     // Queued events.
    LateUpdate, // After the components' LateUpdate.
    Layout,     // Rectangles settle before they are drawn or hit.
    EndOfFrame,
    Count
};

struct EngineOptions {
    // Where the packed content lies, and where the player's saves, settings and logs go.
    std::filesystem::path contentDirectory;
    std::filesystem::path homeDirectory;
    // Without a window the engine draws only when asked for a picture.
    bool window = false;
    // Without a window, sounds play all the same on SDL's dummy device, which nobody hears, so that each is read and
    // mixed as in the window. Without either, the engine only keeps their time.
    bool silentSound = false;
    std::string title;
    // Where a simulated wall clock starts; it then moves with the frames, in UTC. Absent: the device's own clock.
    std::optional<std::int64_t> simulatedUtcMilliseconds;
};

class Engine {
public:
    // Throws, saying what is missing, if a window is asked for and there is no display or no font.
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws when there is none.
    static Engine& Get();
    static bool Exists();

    const EngineOptions& Options() const { return m_options; }
    base::Event<>& On(Phase phase);

    // Runs one frame, `seconds` after the last. Does not draw.
    void Step(float seconds);
    // Steps and draws in real time until Quit or until the window is closed.
    void Run();
    void Quit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    // Raised once, before the scene is destroyed.
    base::Event<> Quitting;
    // Raises Quitting and destroys every node. The destructor does it if nobody has.
    void Shutdown();

    Scene& GetScene() { return *m_scene; }
    Clock& GetClock() { return *m_clock; }
    InputRouter& GetInput() { return *m_input; }
    Display& GetDisplay() { return *m_display; }

private:
    void Raise(Phase phase);

    EngineOptions m_options;
    base::Event<> m_phases[static_cast<int>(Phase::Count)];
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Display> m_display;
    std::unique_ptr<InputRouter> m_input;
    std::unique_ptr<Scene> m_scene;
    bool m_quitRequested = false;
    bool m_shutDown = false;
};

} // namespace engine
