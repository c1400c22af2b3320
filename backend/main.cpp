// vorlek-server: every role under one loopback address, which it prints alone on its first line.
#include "backend/Server.h"
#include "backend/net/Listener.h"
#include "base/Files.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

int main(int argc, char** argv) {
    backend::ServerOptions options{base::ContentFolder(), base::DefaultHomeFolder(), {}, std::random_device()()};
    int port = 0;
    CLI::App program("The local server of Vorlek.");
    program.set_version_flag("--version", VORLEK_VERSION);
    program.add_option("--home", options.home, "Where the database and the secrets are kept")
        ->capture_default_str()
        ->check(base::HomeFolderRefusal);
    program.add_option("--port", port, "The port to listen on; by default a free one")->check(CLI::Range(0, 65535));
    // Returns from main on --help, --version or a bad argument, so no server is started for them.
    CLI11_PARSE(program, argc, argv);

    try {
        // Declared before the listener, which keeps a reference to it, and so destroyed after it.
        backend::Server server(options);
        backend::Listener listener(server, port);
        // The port is bound by now, so port 0 prints the real one, and std::endl flushes it to a
        // reader on a pipe before Run blocks.
        std::cout << listener.Address() << std::endl;
        listener.Run();
    } catch (const std::exception& error) {
        std::cerr << "vorlek-server: " << error.what() << '\n';
        return 1;
    }
}
