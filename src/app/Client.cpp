#include "app/Client.h"

#include "app/Wiring.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "base/Random.h"
#include "engine/net/Network.h"
#include "engine/time/Time.h"

#include <malloc.h>
#include <stdexcept>

namespace app {
namespace {

// A screen's first drawing unpacks its pictures and scales them into textures, and drops them again; a run makes and
// drops textures as it goes. The allocator keeps what is freed inside its heap for later, and that memory stays the
// process's until it is given back, which the allocator does only from the heap's end. So the free pages are given
// back every few seconds: it takes a millisecond or two, and the next screen takes them again if it needs them.
constexpr float kSecondsBetweenTrims = 5;

} // namespace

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
                                               .silentSound = m_options.silentSound,
                                               .title = "Vorlek",
                                               .simulatedUtcMilliseconds = m_options.simulatedUtcMilliseconds}) {
    m_engine.On(engine::Phase::EndOfFrame).Add([seconds = 0.0f]() mutable {
        if ((seconds += engine::Time::UnscaledDelta()) < kSecondsBetweenTrims) return;
        seconds = 0;
        malloc_trim(0);
    });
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
