// A child process of the test under a descriptor limit of its own, which says one line on a pipe when it is ready. It
// is killed when this goes, or when the test dies. Header only, like Peer.h beside it.
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tests {

class LimitedChild {
public:
    /// `body` runs in the child, given the descriptor to write its line to; the child ends when it returns. Throws if
    /// the child says nothing.
    LimitedChild(rlim_t descriptors, const std::function<void(int line)>& body) {
        int output[2];
        if (pipe2(output, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        m_process = fork();
        if (m_process == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            rlimit limit{};
            getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = descriptors;
            setrlimit(RLIMIT_NOFILE, &limit);
            body(output[1]);
            _exit(0);
        }
        close(output[1]);
        for (char letter; read(output[0], &letter, 1) == 1 && letter != '\n';)
            m_line += letter;
        close(output[0]);
        if (m_line.empty()) throw std::runtime_error("the child process did not start");
    }
    ~LimitedChild() {
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
    }
    LimitedChild(const LimitedChild&) = delete;
    LimitedChild& operator=(const LimitedChild&) = delete;

    const std::string& Line() const { return m_line; }

    /// The processor time that the child has used so far, in seconds, user and system.
    double CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(m_process) + "/stat");
        const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The name, in parentheses, may hold spaces; the fields counted from the state, the third, on follow it.
        std::size_t at = text.rfind(')') + 2;
        for (int field = 3; field < 14; ++field)
            at = text.find(' ', at) + 1;
        const std::size_t next = text.find(' ', at);
        const double ticks = std::stod(text.substr(at, next - at)) + std::stod(text.substr(next + 1));
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    /// How many sockets the child has open.
    int Sockets() const {
        int sockets = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(m_process) + "/fd"))
            sockets += std::filesystem::read_symlink(entry).string().starts_with("socket:");
        return sockets;
    }

private:
    int m_process = -1;
    std::string m_line;
};

} // namespace tests
