// vorlek-server as a child process on a free port. It stops when this object goes, or when this process dies.
#pragma once

#include <filesystem>
#include <string>

namespace app {

class LocalServer {
public:
    /// Returns once the server listens. Throws if it does not start; it says why on standard error.
    explicit LocalServer(const std::filesystem::path& home);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    const std::string& Address() const { return m_address; }

private:
    void Stop();

    int m_process = -1;
    std::string m_address;
};

} // namespace app
