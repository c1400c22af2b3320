// Starts `vorlek-drive`, from beside this program, as a process of its own: what the endurance tests watch from
// outside.
#pragma once

#include "base/Files.h"

#include <fcntl.h>
#include <spawn.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tests {

// With `arguments` after the program's name, its input read from `script` and its answers written to `answers`; its
// log is dropped. Answers the process, or 0 if it did not start.
inline pid_t SpawnDrive(std::vector<std::string> arguments, const std::filesystem::path& script,
                        const std::filesystem::path& answers) {
    const std::string program = (base::ExecutableFolder() / "vorlek-drive").string();
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, answers.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) child = 0;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

} // namespace tests
