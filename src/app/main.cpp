// vorlek: the game, in a window, with a local server of its own unless another is named.
#include "app/Client.h"
#include "app/LocalServer.h"
#include "base/Files.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>
#include <unistd.h>

int main(int argc, char** argv) {
    app::Options options{.home = base::DefaultHomeFolder(), .window = true, .seed = std::random_device()()};
    CLI::App program("Vorlek: run the five lanes, merge your weapons, grow your hero.", "vorlek");
    app::AddOptions(program, options);
    CLI11_PARSE(program, argc, argv);

    bool again = false;
    // Only sets a flag, as the restart has to wait until Run has returned.
    options.restart = [&again] { again = true; };
    try {
        app::RequireContent();
        // Declared outside the client's statement, so it outlives the client. It stays empty when
        // --server named one.
        std::optional<app::LocalServer> server;
        if (options.server.empty()) options.server = server.emplace(options.home).Address();
        app::Client(options).GetEngine().Run();
    } catch (const std::exception& error) {
        std::cerr << "vorlek: " << error.what() << '\n';
        return 1;
    }
    // Client and server are destroyed by now; execv replaces the process without running
    // destructors. It returns only on failure, and argv repeats the same options.
    if (again) {
        execv("/proc/self/exe", argv);
        std::perror("vorlek: cannot restart");
        return 1;
    }
}
