// vorlek-server as a child process, on a free port or a given one. It stops when this object goes, or when this process
// dies.
#pragma once

#include <filesystem>
#include <string>

namespace app {

class LocalServer {
public:
    /// Returns once the server listens, on `port` if it is not 0. Throws if it does not start; it says why on standard
    /// error.
    explicit LocalServer(const std::filesystem::path& home, unsigned short port = 0);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    const std::string& Address() const { return m_address; }
    /// Its process, for signals.
    int Process() const { return m_process; }

private:
    void Stop();

    int m_process = -1;
    std::string m_address;
};

} // namespace app
