// One running client: a context, an engine and the game inside it. `vorlek` runs one in a window and the driver steps
// one by hand. Nothing of it is left when it goes, so a process can run several, one after another.
#pragma once

#include "app/Options.h"
#include "base/Context.h"
#include "engine/Engine.h"

namespace engine {
class Transport;
}

namespace app {

class Client {
public:
    // Launches the game, ready for its first frame. Without a transport it uses real sockets. Throws, saying what is
    // missing and where it looked, if it cannot start.
    Client(Options options, std::unique_ptr<engine::Transport> transport);
    explicit Client(Options options);

    const Options& GetOptions() const { return m_options; }
    base::Context& GetContext() { return m_context; }
    engine::Engine& GetEngine() { return m_engine; }

private:
    Options m_options;
    base::Context m_context;
    engine::Engine m_engine;
};

// The packed content. Throws if it is not there.
std::filesystem::path RequireContent();

} // namespace app
