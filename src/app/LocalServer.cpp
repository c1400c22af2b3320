/*
 * Starts the server program beside this executable with its standard output on a pipe, and takes
 * the first line it prints as its address.
 */
#include "app/LocalServer.h"

#include "base/Files.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app {

LocalServer::LocalServer(const std::filesystem::path& home, unsigned short port) {
    const std::filesystem::path program = base::ExecutableFolder() / "vorlek-server";
    const std::string portText = std::to_string(port);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");

    m_process = fork();
    if (m_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--home", home.c_str(), "--port", portText.c_str(), nullptr);
        _exit(127);
    }
    // While this process held the writing end, read would never report the end of the pipe, and a
    // child that died silently would hang the loop.
    close(output[1]);
    for (char letter; read(output[0], &letter, 1) == 1 && letter != '\n';)
        m_address += letter;
    close(output[0]);

    if (!m_address.starts_with("http://")) {
        // The destructor does not run when a constructor throws.
        Stop();
        throw std::runtime_error("the local server did not start: " + program.string());
    }
}

LocalServer::~LocalServer() {
    Stop();
}

// There is no gentler way, and none is needed: whatever the server has answered is already in its database.
void LocalServer::Stop() {
    // kill with -1 would signal every process it may reach.
    if (m_process <= 0) return;
    kill(m_process, SIGKILL);
    waitpid(m_process, nullptr, 0);
}

} // namespace app
