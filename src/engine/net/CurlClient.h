// The HTTP half of the socket transport: any number of transfers over one libcurl multi handle, which keeps
// connections open between requests.
#pragma once

#include "engine/net/Transport.h"

#include <map>

namespace engine {

class CurlClient {
public:
    explicit CurlClient(std::string trustedCertificates);
    CurlClient(const CurlClient&) = delete;
    CurlClient& operator=(const CurlClient&) = delete;
    ~CurlClient();

    void Start(std::shared_ptr<HttpTransfer> transfer);
    void Poll();

private:
    struct Job;

    std::string m_trustedCertificates;
    void* m_multi;
    std::map<void*, std::unique_ptr<Job>> m_jobs; // By easy handle.
};

} // namespace engine
