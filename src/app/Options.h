// What the command line decides about one run of the client.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

// Publisher: login, payment and ads go through the publisher's bridge. Plain: a device login and direct orders.
enum class Sdk { Publisher, Plain };
enum class Resources { Editor, Package, Updatable };

struct Options {
    // Saves, settings and logs.
    std::filesystem::path home;
    // The base address of every server role, ending in "/".
    std::string server;
    Sdk sdk = Sdk::Publisher;
    Resources resources = Resources::Package;
    // Whose content the content server is asked for.
    std::string platform = "Android";

    bool window = false;
    // As in EngineOptions.
    bool silentSound = false;
    std::uint64_t seed = 0;
    // Asks for the program to be run again once this client has gone. Without it a restart just quits.
    std::function<void()> restart;
    // As in EngineOptions.
    std::optional<std::int64_t> simulatedUtcMilliseconds;
};

// --version, --home, --server, --sdk, --resources and --platform, which the game and the driver share.
void AddOptions(CLI::App& program, Options& options);

} // namespace app
