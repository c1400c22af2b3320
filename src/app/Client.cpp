#include "app/Client.h"

#include "app/Wiring.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Random.h"
#include "engine/net/Network.h"

#include <stdexcept>

namespace app {

std::filesystem::path RequireContent() {
    const std::filesystem::path content = base::ContentFolder();
    if (!std::filesystem::is_directory(content / "package"))
        throw std::runtime_error("The game's content is missing: looked in " + content.string() +
                                 ". ./play builds it.");
    return content;
}

Client::Client(Options options) : Client(std::move(options), nullptr) {}

Client::Client(Options options, std::unique_ptr<engine::Transport> transport)
    : m_options(std::move(options)), m_engine({.contentDirectory = RequireContent(),
                                               .homeDirectory = m_options.home,
                                               .window = m_options.window,
                                               .title = "Vorlek",
                                               .simulatedUtcMilliseconds = m_options.simulatedUtcMilliseconds}) {
    std::filesystem::create_directories(m_options.home);
    base::Rng().Seed(m_options.seed);
    // With the time mixed in, a relaunch does not hand out the same ids again.
    if (const auto start = m_options.simulatedUtcMilliseconds)
        base::SeedGuids(m_options.seed ^ static_cast<std::uint64_t>(*start));
    if (transport) engine::Network::Install(std::move(transport));
    RegisterGame();
    Launch(m_options);
}

} // namespace app
