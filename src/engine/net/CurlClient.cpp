#include "engine/net/CurlClient.h"

#include "base/Text.h"
#include "engine/net/Authorities.h"
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

namespace engine {
namespace {

size_t OnHeader(char* data, size_t, size_t length, void* response) {
    const std::string line(data, length);
    if (const size_t colon = line.find(':'); colon != std::string::npos)
        static_cast<HttpResponse*>(response)->headers.emplace_back(line.substr(0, colon),
                                                                   base::Trim(line.substr(colon + 1)));
    return length;
}

// Called as a connection's TLS is set up, when libcurl has loaded its own bundle, the system's or the one given: the
// authorities that the environment names go on top of it. Naming a bundle to libcurl instead would replace the
// system's.
CURLcode OnTlsContext(CURL*, void* context, void*) {
    TrustNamedAuthorities(SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context)));
    return CURLE_OK;
}

std::string TooLong(std::int64_t bound) {
    return fmt::format("The answer is longer than the {} bytes expected", bound);
}

bool IsAddress(const std::string& host) {
    unsigned char bytes[16];
    return host.starts_with('[') || inet_pton(AF_INET, host.c_str(), bytes) == 1;
}

// libcurl's sentence for a refused certificate is the same whatever was wrong with it; the verifier's own words say
// what, as they do for the WebSocket's TLS. libcurl checks the name itself, once the chain has passed, and a name that
// fails leaves the chain's result unread: then the name is what was wrong.
std::string RefusedCertificate(CURL* easy, const HttpRequest& request) {
    long verified = X509_V_OK;
    curl_easy_getinfo(easy, CURLINFO_SSL_VERIFYRESULT, &verified);
    if (verified == X509_V_OK || verified == X509_V_ERR_UNSPECIFIED) {
        const auto url = Url::Parse(request.url);
        verified = url && IsAddress(url->host) ? X509_V_ERR_IP_ADDRESS_MISMATCH : X509_V_ERR_HOSTNAME_MISMATCH;
    }
    return fmt::format("{}: {}", curl_easy_strerror(CURLE_PEER_FAILED_VERIFICATION),
                       X509_verify_cert_error_string(verified));
}

} // namespace

struct CurlClient::Job {
    CURLM* multi;
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    bool tooLong = false;

    static size_t OnBody(char* data, size_t, size_t length, void* self) {
        Job& job = *static_cast<Job*>(self);
        // Stopping here ends the transfer at once, whatever the peer still means to send.
        if (job.transfer->response.bodyLength + static_cast<std::int64_t>(length) >
            job.transfer->request.maxBodyBytes) {
            job.tooLong = true;
            return 0;
        }
        return job.transfer->Receive({data, length}) ? length : 0;
    }

    ~Job() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

CurlClient::CurlClient(std::string trustedCertificates) : m_trustedCertificates(std::move(trustedCertificates)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
}

CurlClient::~CurlClient() {
    m_jobs.clear();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void CurlClient::Start(std::shared_ptr<HttpTransfer> transfer) {
    auto job = std::make_unique<Job>(m_multi, transfer);
    const HttpRequest& request = transfer->request;
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(job->easy, option, value); };

    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, long{request.timeoutSeconds});
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, long{request.timeoutSeconds});
    // A small answer that trickles in would otherwise never fail, a byte a second being enough to go on.
    if (request.hasDeadline) set(CURLOPT_TIMEOUT, long{request.timeoutSeconds});
    set(CURLOPT_WRITEFUNCTION, Job::OnBody);
    set(CURLOPT_WRITEDATA, job.get());
    set(CURLOPT_HEADERFUNCTION, OnHeader);
    set(CURLOPT_HEADERDATA, &transfer->response);
    // A proxy named in the environment would carry plain text off this machine.
    if (const auto url = Url::Parse(request.url); url && url->IsLoopback()) set(CURLOPT_PROXY, "");
    curl_blob trusted{m_trustedCertificates.data(), m_trustedCertificates.size(), CURL_BLOB_COPY};
    if (!m_trustedCertificates.empty()) set(CURLOPT_CAINFO_BLOB, &trusted);
    set(CURLOPT_SSL_CTX_FUNCTION, OnTlsContext);

    // A length that the head names is held to the bound before any of the body comes. libcurl takes a limit of 0 for
    // none, so a bound of 0 is left to OnBody, which refuses the body's first byte. An answer to HEAD may name any
    // length, as it sends no body.
    if (request.method != "HEAD" && request.maxBodyBytes > 0)
        set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{request.maxBodyBytes});
    if (request.method == "HEAD")
        set(CURLOPT_NOBODY, 1L);
    else if (request.method != "GET") {
        set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_POSTFIELDS, request.body.data());
    }

    job->headers = curl_slist_append(nullptr, "Expect:"); // Saves a round trip before large bodies.
    for (const auto& [name, value] : request.headers)
        job->headers = curl_slist_append(job->headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    set(CURLOPT_HTTPHEADER, job->headers);

    curl_multi_add_handle(m_multi, job->easy);
    CURL* easy = job->easy;
    m_jobs[easy] = std::move(job);
}

void CurlClient::Poll() {
    std::erase_if(m_jobs, [](const auto& entry) { return entry.second->transfer->aborted; });
    if (m_jobs.empty()) return;

    int count = 0;
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
        CURL* easy = message->easy_handle;
        const Job& job = *m_jobs.at(easy);
        HttpTransfer& transfer = *job.transfer;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        const bool tooLong = job.tooLong || message->data.result == CURLE_FILESIZE_EXCEEDED;
        // A refusal's page is not what the request asked for, so its length does not count: the status says what went
        // wrong, as it would have had the page been short, and what came of the page is kept.
        if (tooLong && (status < 200 || status > 299) && status != 0) {
            transfer.response.status = static_cast<int>(status);
            transfer.Finish();
        } else if (tooLong)
            transfer.Fail(TooLong(transfer.request.maxBodyBytes));
        else if (message->data.result == CURLE_OK) {
            transfer.response.status = static_cast<int>(status);
            transfer.Finish();
        } else if (message->data.result == CURLE_GOT_NOTHING)
            transfer.Fail("Received no data in response");
        else if (message->data.result == CURLE_PEER_FAILED_VERIFICATION)
            transfer.Fail(RefusedCertificate(easy, transfer.request));
        else
            transfer.Fail(curl_easy_strerror(message->data.result));
        m_jobs.erase(easy);
    }
}

} // namespace engine
