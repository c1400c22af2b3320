// vorlek-drive: plays the client from a script on standard input. docs/driver.md lists the commands.
#include "base/Text.h"
#include "tools/drive/Commands.h"

#include <CLI/CLI.hpp>
#include <iostream>

// The exit code is 1 when a reply lacks "ok": true, when the driver counted an exception, or when
// something is thrown out of the loop.
int main(int argc, char** argv) {
    drive::DriverOptions options;
    CLI::App program("Plays Vorlek from a script: one command a line in, one line of JSON out.", "vorlek-drive");
    app::AddOptions(program, options.client);
    program.add_option("--seed", options.client.seed, "The same seed and script give the same run");
    program.add_flag("--realtime", options.realtime, "Run on the wall clock, not as fast as possible");
    CLI11_PARSE(program, argc, argv);

    try {
        drive::Driver driver(options);
        bool failed = false;
        for (std::string line; std::getline(std::cin, line);) {
            if (base::Trim(line).empty() || line.starts_with('#')) continue;
            const base::Json reply = drive::Execute(driver, line);
            // A failed command is remembered but does not stop the script.
            failed |= reply["ok"] != true;
            // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw.
            // std::endl flushes, so a caller can wait for each reply before it sends the next
            // line.
            std::cout << reply.dump(-1, ' ', false, base::Json::error_handler_t::replace) << std::endl;
        }
        driver.GetClient().GetEngine().Shutdown();
        return failed || driver.Exceptions() > 0 ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << "vorlek-drive: " << error.what() << '\n';
        return 1;
    }
}
