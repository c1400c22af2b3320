#include "engine/net/Network.h"
#include "base/Files.h"
#include "engine/net/Authorities.h"
#include "engine/net/Http.h"
#include "engine/net/InProcessTransport.h"
#include "engine/net/Url.h"
#include "engine/net/WebSocket.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/LoopbackServer.h"

#include "base/Bytes.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/x509_vfy.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using tests::LoopbackServer;
using Fault = LoopbackServer::Fault;

class NetworkTest : public tests::EngineTest {
protected:
    void Until(LoopbackServer& server, const std::function<bool()>& condition) {
        for (int frame = 0; frame < 20000 && !condition(); ++frame) {
            server.Poll();
            Step();
        }
        ASSERT_TRUE(condition());
    }

    HttpResponse Fetch(LoopbackServer& server, HttpRequest request) {
        const base::Task<HttpResponse> task = Http::Send(std::move(request));
        EXPECT_TRUE(task.IsPending());
        Until(server, [&] { return task.IsCompleted(); });
        return task.Result();
    }

    // Connects a socket whose events go to `heard`.
    std::unique_ptr<WebSocket> Connect(std::string address) {
        auto socket = std::make_unique<WebSocket>(std::move(address));
        socket->OnOpen.Add([this] { heard.emplace_back("open"); });
        socket->OnMessage.Add([this](const std::string& text) { heard.push_back(text); });
        socket->OnClose.Add([this] { heard.emplace_back("close"); });
        socket->OnError.Add([this, &self = *socket](const std::string& why) {
            heard.push_back("error " + base::EnumName(self.ReadyState()));
            errors.push_back(why);
        });
        socket->Connect();
        return socket;
    }

    std::vector<std::string> heard;
    std::vector<std::string> errors;
};

TEST_F(NetworkTest, CarriesBytesAndHeadersBothWays) {
    LoopbackServer server;
    server.On("/echo", [](const HttpRequest& request) {
        return LoopbackServer::Reply{200, request.body, {{"X-Token", FindHeader(request.headers, "token").value()}}};
    });
    const std::string body("a\0\xff", 3);

    const HttpResponse response = Fetch(server, {server.Url("/echo"), "POST", {{"token", "t1"}}, body});

    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(FindHeader(response.headers, "x-token"), "t1");
}

TEST_F(NetworkTest, TellsFailuresApartAndFollowsNoRedirect) {
    LoopbackServer server;
    server.On("/moved", {302, "", {{"Location", server.Url("/target")}}});
    server.On("/silent", {.fault = Fault::CloseSilently});
    server.On("/cut", {.body = "0123456789", .fault = Fault::CutBody});
    server.On("/stall", {.body = "01", .fault = Fault::Stall});

    EXPECT_EQ(Fetch(server, {server.Url("/nothing")}).error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(Fetch(server, {server.Url("/moved")}).result, HttpResult::ProtocolError);
    EXPECT_EQ(server.CountOf("/target"), 0);
    EXPECT_EQ(Fetch(server, {server.Url("/silent")}).error, "Received no data in response");
    EXPECT_EQ(Fetch(server, {server.Url("/cut")}).result, HttpResult::ConnectionError);
    EXPECT_THAT(Fetch(server, {.url = server.Url("/stall"), .timeoutSeconds = 1}).error, HasSubstr("Timeout"));
}

// An answer that comes a byte at a time never stalls, ten bytes a second being well above the stall rule. A small one
// fails once its timeout has passed in all; a download without a deadline, which only a stall may fail, goes on to its
// end, past its timeout. libcurl measures the speed once a second, so a stall limit of a second alone could be taken
// for a stall.
TEST_F(NetworkTest, ASmallAnswerHasADeadlineAndADownloadOnlyAStallLimit) {
    LoopbackServer server;
    const std::string body(30, '~');
    server.On("/trickle", {.body = body, .fault = Fault::Trickle});

    const HttpResponse small = Fetch(server, {.url = server.Url("/trickle"), .timeoutSeconds = 1});
    EXPECT_EQ(small.result, HttpResult::ConnectionError);
    EXPECT_THAT(small.error, HasSubstr("Timeout"));
    const HttpResponse download =
        Fetch(server, {.url = server.Url("/trickle"), .timeoutSeconds = 2, .hasDeadline = false});
    EXPECT_EQ(download.body, body) << download.error;
}

// An answer is held to the bound of its request, whether its head names a longer length or it just goes on, and
// never more than that is held while it comes. A HEAD answer may name any length.
TEST_F(NetworkTest, HoldsNoMoreOfAnAnswerThanItsRequestAllows) {
    LoopbackServer server;
    server.On("/ten", {.body = "0123456789"});
    server.On("/endless", {.body = std::string(1000, 'x'), .fault = Fault::Endless});
    server.On("/endless-error", {.status = 500, .fault = Fault::Endless});
    server.On("/long-missing", {.status = 404, .body = std::string(5000, '-')});
    server.On("/long-moved", {302, std::string(5000, '-'), {{"Location", server.Url("/ten")}}});
    struct Case {
        HttpRequest request;
        std::string outcome; // The body, or the error.
    };
    const Case cases[] = {
        {{.url = server.Url("/ten"), .maxBodyBytes = 10}, "0123456789"},
        {{.url = server.Url("/ten"), .maxBodyBytes = 9}, "The answer is longer than the 9 bytes expected"},
        {{.url = server.Url("/ten"), .maxBodyBytes = 0}, "The answer is longer than the 0 bytes expected"},
        {{.url = server.Url("/ten"), .method = "HEAD", .maxBodyBytes = 1}, ""},
        {{.url = server.Url("/endless"), .maxBodyBytes = 12'345}, "The answer is longer than the 12345 bytes expected"},
        {{.url = server.Url("/endless"), .method = "POST", .body = "{}"},
         "The answer is longer than the 4194304 bytes expected"},
        // A refusal whose page is longer than what was asked for still says what it is.
        {{.url = server.Url("/endless-error")}, "HTTP/1.1 500 Internal Server Error"},
        {{.url = server.Url("/long-missing"), .maxBodyBytes = 100}, "HTTP/1.1 404 Not Found"},
        {{.url = server.Url("/long-moved"), .maxBodyBytes = 100}, "HTTP/1.1 302 Found"},
    };
    for (const auto& [request, outcome] : cases) {
        const std::shared_ptr<HttpTransfer> transfer = Http::Start(request);
        std::int64_t held = 0;
        Until(server, [&] {
            held = std::max<std::int64_t>(held, std::ssize(transfer->response.body));
            return transfer->done;
        });
        const HttpResponse& response = transfer->response;
        EXPECT_EQ(response.Ok() ? response.body : response.error, outcome) << request.url;
        EXPECT_LE(held, request.maxBodyBytes) << request.url;
    }
    EXPECT_EQ(FindHeader(Fetch(server, {.url = server.Url("/ten"), .method = "HEAD", .maxBodyBytes = 1}).headers,
                         "Content-Length"),
              "10");
}

TEST_F(NetworkTest, RefusesAnUntrustedCertificateAndATrustedOneForAnotherName) {
    LoopbackServer server(true);
    server.On("/", {200, "secret"});
    const auto connectsAs = [&](const std::string& host) {
        const auto at = [&](const std::string& url) {
            return url.substr(0, url.find("127")) + host + url.substr(url.rfind(':'));
        };
        heard.clear();
        const auto socket = Connect(at(server.SocketUrl()));
        Until(server, [&] { return !heard.empty(); });
        return std::pair(Fetch(server, {at(server.Url())}).Ok(), heard[0] == "open");
    };

    EXPECT_EQ(connectsAs("127.0.0.1"), std::pair(false, false));
    Network::Install(MakeSocketTransport(server.CertificatePem()));
    EXPECT_EQ(connectsAs("localhost"), std::pair(false, false));
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(connectsAs("127.0.0.1"), std::pair(true, true));
}

// Sets OpenSSL's two variables, or clears them, for as long as it lives, and then puts back what was there.
class NamedAuthorities {
public:
    NamedAuthorities(const std::string& file, const std::string& folders) {
        Set("SSL_CERT_FILE", file);
        Set("SSL_CERT_DIR", folders);
    }
    ~NamedAuthorities() {
        for (const auto& [name, value] : m_before)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    NamedAuthorities(const NamedAuthorities&) = delete;
    NamedAuthorities& operator=(const NamedAuthorities&) = delete;

private:
    void Set(const std::string& name, const std::string& value) {
        const char* before = std::getenv(name.c_str());
        m_before.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_before;
};

// An authority of one's own is trusted, for HTTP and secure sockets alike, once SSL_CERT_FILE names it or SSL_CERT_DIR
// names a hashed folder that holds it, and those that the transport trusted already still count beside it. The
// certificates it signs must still name the host.
TEST_F(NetworkTest, TrustsTheAuthoritiesThatTheEnvironmentNames) {
    const tests::Authority authority("Vorlek test authority");
    const tests::Authority given("Given authority");
    LoopbackServer server(authority.Issue("IP:127.0.0.1,DNS:localhost"));
    LoopbackServer elsewhere(authority.Issue("DNS:elsewhere.test"));
    LoopbackServer usual(given.Issue("IP:127.0.0.1"));
    const std::filesystem::path file = home.Path() / "authority.pem";
    const std::filesystem::path hashed = home.Path() / "hashed";
    const std::filesystem::path unhashed = home.Path() / "unhashed";
    base::WriteFile(file, authority.CertificatePem());
    base::WriteFile(hashed / authority.HashedName(), authority.CertificatePem());
    base::WriteFile(unhashed / "authority.pem", authority.CertificatePem());

    // Whether a request and a socket to the peer get through, under a new transport that reads the variables as they
    // are now.
    const auto reaches = [&](LoopbackServer& peer, const std::string& host, const std::string& trusted) {
        const auto at = [&](const std::string& url) {
            return url.substr(0, url.find("127")) + host + url.substr(url.rfind(':'));
        };
        peer.On("/", {200, "reached"});
        Network::Install(MakeSocketTransport(trusted));
        heard.clear();
        auto socket = Connect(at(peer.SocketUrl()));
        Until(peer, [&] { return !heard.empty(); });
        const bool fetched = Fetch(peer, {at(peer.Url())}).body == "reached";
        socket.reset();
        Until(peer, [&] { return peer.OpenSockets() == 0; });
        return std::pair(fetched, heard[0] == "open");
    };
    struct Case {
        std::string file;
        std::string folders;
        std::string given; // The transport's own authorities, which stand for the system's.
        LoopbackServer& peer;
        std::string host;
        bool reached;
    };
    const std::string missing = (home.Path() / "missing.pem").string();
    for (const auto& [file, folders, pem, peer, host, reached] : std::initializer_list<Case>{
             {"", "", "", server, "127.0.0.1", false},
             {missing, unhashed.string(), "", server, "127.0.0.1", false},
             {file.string(), "", "", server, "127.0.0.1", true},
             {file.string(), "", "", server, "localhost", true},
             {"", hashed.string(), "", server, "127.0.0.1", true},
             {missing, unhashed.string() + ":" + hashed.string(), "", server, "localhost", true},
             {file.string(), hashed.string(), "", elsewhere, "127.0.0.1", false},
             {"", "", given.CertificatePem(), server, "127.0.0.1", false},
             {file.string(), "", given.CertificatePem(), server, "127.0.0.1", true},
             {file.string(), hashed.string(), given.CertificatePem(), usual, "127.0.0.1", true},
         }) {
        const NamedAuthorities named(file, folders);
        EXPECT_EQ(reaches(peer, host, pem), std::pair(reached, reached)) << file << " " << folders << " " << host;
    }
    EXPECT_EQ(elsewhere.CountOf("/"), 0);
}

// What the variables name is added to the system's authorities, which still count beside it.
TEST_F(NetworkTest, TheSystemsAuthoritiesStillCountBesideTheNamedOnes) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> bundle(BIO_new_file(X509_get_default_cert_file(), "r"), BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> system(
        bundle ? PEM_read_bio_X509(bundle.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
    if (!system) GTEST_SKIP() << "This machine has no system authorities in " << X509_get_default_cert_file();
    const tests::Authority authority("Vorlek test authority");
    const std::filesystem::path file = home.Path() / "authority.pem";
    base::WriteFile(file, authority.CertificatePem());
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(
        BIO_new_mem_buf(authority.CertificatePem().data(), static_cast<int>(authority.CertificatePem().size())),
        BIO_free);
    const std::unique_ptr<X509, decltype(&X509_free)> ours(PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr),
                                                           X509_free);

    const NamedAuthorities named(file.string(), "");
    const std::unique_ptr<X509_STORE, decltype(&X509_STORE_free)> store(X509_STORE_new(), X509_STORE_free);
    TrustSystemAuthorities(store.get());
    TrustNamedAuthorities(store.get());
    const auto trusted = [&](X509* certificate) {
        const std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> check(X509_STORE_CTX_new(),
                                                                                    X509_STORE_CTX_free);
        X509_STORE_CTX_init(check.get(), store.get(), certificate, nullptr);
        X509_STORE_CTX_set_flags(check.get(), X509_V_FLAG_NO_CHECK_TIME);
        return X509_verify_cert(check.get()) == 1;
    };
    EXPECT_TRUE(trusted(system.get()));
    EXPECT_TRUE(trusted(ours.get()));
}

// Over TLS, messages larger than a record cross both ways, and either side's closing handshake ends the connection.
TEST_F(NetworkTest, ASecureSocketTalksAndClosesFromEitherSide) {
    LoopbackServer server(true);
    Network::Install(MakeSocketTransport(server.CertificatePem()));
    const std::string large(40000, 'x');
    auto socket = Connect(server.SocketUrl("/chat"));
    Until(server, [&] { return !heard.empty() && server.OpenSockets() == 1; });
    socket->Send(large);
    server.Broadcast(large);
    Until(server, [&] { return heard.size() == 2 && server.SocketMessages().size() == 1; });
    EXPECT_THAT(server.SocketMessages(), ElementsAre(large));

    server.CloseSockets(true);
    Until(server, [&] { return heard.size() == 3 && server.OpenSockets() == 0; });
    socket->Connect();
    Until(server, [&] { return heard.size() == 4 && server.OpenSockets() == 1; });
    socket->Close();
    Until(server, [&] { return heard.size() == 5 && server.OpenSockets() == 0; });
    EXPECT_THAT(heard, ElementsAre("open", large, "close", "open", "close"));
}

// A socket closed on purpose says that the client is done with it; when the client itself goes, as when the game quits,
// its sockets say that it is going away. Either way the server hears the closing handshake, not a dropped connection.
// A socket is open once both ends say so: the server counts it as soon as it has answered the upgrade, which the client
// may not have read yet, and a socket that is closed while it still connects is dropped.
TEST_F(NetworkTest, SocketsCloseWithAHandshakeAlsoWhenTheClientGoes) {
    LoopbackServer server;
    auto socket = Connect(server.SocketUrl());
    Until(server, [&] { return !heard.empty() && server.OpenSockets() == 1; });
    socket->Close();
    Until(server, [&] { return server.OpenSockets() == 0; });

    // Another client, in a context of its own, goes with two sockets open. They go first, as the chat's does when the
    // scene is taken apart, and its transport last, while the server is served on another thread.
    struct Client {
        Client(const std::filesystem::path& home, const std::string& address)
            : engine({.contentDirectory = base::ExecutableFolder().parent_path() / "content",
                      .homeDirectory = home,
                      .simulatedUtcMilliseconds = kLaunchUtcMilliseconds}),
              first(address), second(address) {}
        base::Context context;
        Engine engine;
        WebSocket first;
        WebSocket second;
    };
    auto client = std::make_unique<Client>(home.Path(), server.SocketUrl());
    client->first.Connect();
    client->second.Connect();
    const auto open = [&] {
        return server.OpenSockets() == 2 && client->first.ReadyState() == WebSocketState::Open &&
               client->second.ReadyState() == WebSocketState::Open;
    };
    for (int frame = 0; frame < 20000 && !open(); ++frame) {
        server.Poll();
        client->engine.Step(kFrame);
    }
    ASSERT_TRUE(open());
    {
        const std::jthread serving([&](const std::stop_token& stop) {
            while (!stop.stop_requested())
                server.Poll();
        });
        client.reset();
    }
    Until(server, [&] { return server.OpenSockets() == 0 && server.CloseCodes().size() == 3; });
    EXPECT_THAT(server.CloseCodes(), ElementsAre(1000, 1001, 1001));
}

// A server name is sent for a host's name, as the server may hold certificates for several, but never for an address,
// which the TLS extension does not allow.
TEST_F(NetworkTest, ASecureSocketNamesItsHostButNoAddress) {
    LoopbackServer server(tests::SelfSigned("IP:127.0.0.1,DNS:localhost"));
    Network::Install(MakeSocketTransport(server.CertificatePem()));
    const std::string address = server.SocketUrl();
    for (const std::string& host : {"127.0.0.1", "localhost"}) {
        const auto socket = Connect("wss://" + host + address.substr(address.rfind(':')));
        Until(server, [&] { return heard.size() == 1; });
        EXPECT_EQ(std::exchange(heard, {}), std::vector<std::string>{"open"}) << host;
    }
    EXPECT_THAT(server.ServerNames(), ElementsAre("", "localhost"));
}

// A socket that cannot open says why: the status of a refused upgrade, what was wrong with a refused certificate.
TEST_F(NetworkTest, ASocketThatCannotOpenSaysWhy) {
    LoopbackServer refusing;
    refusing.RefuseUpgrades("/chat", {403});
    LoopbackServer untrusted(true);
    LoopbackServer otherName(tests::SelfSigned("DNS:example.com"));
    Network::Install(MakeSocketTransport(otherName.CertificatePem()));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {refusing.SocketUrl("/chat"), "403"},
        {untrusted.SocketUrl(), "self-signed certificate"},
        {otherName.SocketUrl(), "IP address mismatch"},
    };
    for (const auto& [address, why] : cases) {
        errors.clear();
        const auto socket = Connect(address);
        for (int frame = 0; frame < 20000 && errors.empty(); ++frame) {
            for (LoopbackServer* server : {&refusing, &untrusted, &otherName})
                server->Poll();
            Step();
        }
        ASSERT_EQ(errors.size(), 1u) << address;
        EXPECT_THAT(errors[0], HasSubstr(why));
    }
    EXPECT_EQ(refusing.CountOf("/chat"), 1);
}

// A request refused for its certificate says what the verifier found wrong with it, as a socket does.
TEST_F(NetworkTest, ARequestRefusedForItsCertificateSaysWhy) {
    const tests::Authority unknown("Unknown authority");
    LoopbackServer untrusted(true);
    LoopbackServer unknownIssuer(unknown.Issue("IP:127.0.0.1"));
    LoopbackServer otherName(tests::SelfSigned("DNS:example.com"));
    Network::Install(MakeSocketTransport(otherName.CertificatePem()));
    const auto at = [](const std::string& host, const LoopbackServer& server) {
        const std::string url = server.Url();
        return "https://" + host + url.substr(url.rfind(':'));
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {at("127.0.0.1", untrusted), "self-signed certificate"},
        {at("127.0.0.1", unknownIssuer), "unable to get local issuer certificate"},
        {at("127.0.0.1", otherName), "IP address mismatch"},
        {at("localhost", otherName), "hostname mismatch"},
    };
    for (const auto& [url, why] : cases) {
        const base::Task<HttpResponse> task = Http::Send({url});
        for (int frame = 0; frame < 20000 && !task.IsCompleted(); ++frame) {
            for (LoopbackServer* server : {&untrusted, &unknownIssuer, &otherName})
                server->Poll();
            Step();
        }
        ASSERT_TRUE(task.IsCompleted()) << url;
        EXPECT_EQ(task.Result().error, "SSL peer certificate or SSH remote key was not OK: " + why) << url;
    }
    for (LoopbackServer* server : {&untrusted, &unknownIssuer, &otherName})
        EXPECT_TRUE(server->Requests().empty());
}

// A message longer than a socket takes is refused as the protocol says, with 1009, which the server hears although it
// is still sending, over TLS or not, and the connection ends in an error; nothing of the message is kept.
TEST_F(NetworkTest, ASocketRefusesAMessageLongerThanItTakes) {
    const std::string longest(WebSocket::kLongestMessage, 'x');
    for (const bool secure : {false, true}) {
        LoopbackServer server(secure);
        Network::Install(MakeSocketTransport(server.CertificatePem()));
        auto socket = Connect(server.SocketUrl());
        std::size_t refused = 0;
        for (const std::size_t size : {WebSocket::kLongestMessage + 1, std::size_t{8} << 20}) {
            SCOPED_TRACE(testing::Message() << "secure " << secure << ", " << size << " bytes");
            heard.clear();
            errors.clear();
            Until(server, [&] { return server.OpenSockets() == 1 && !heard.empty(); });
            server.Broadcast(longest);
            server.Broadcast(std::string(size, 'y'));
            server.Broadcast("unheard");
            Until(server, [&] { return heard.size() == 3 && server.CloseCodes().size() == refused + 1; });
            EXPECT_EQ(heard[1].size(), longest.size());
            EXPECT_EQ(heard[2], "error Closed");
            EXPECT_THAT(errors, ElementsAre(HasSubstr("limit")));
            EXPECT_EQ(server.CloseCodes()[refused++], 1009);
            socket->Connect();
        }
    }
}

// A WebSocket server on loopback, on a thread of its own, that accepts one client's upgrade, sends it a message of
// `size` bytes and from then on reads whatever comes and drops it: it never answers a closing handshake, nor closes.
class DeafServer {
public:
    explicit DeafServer(std::size_t size) : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        m_port = tests::ListenOnLoopback(m_listener, 1);
        m_serving = std::jthread([this, size](const std::stop_token& stop) { Serve(stop, size); });
    }
    ~DeafServer() {
        m_serving.request_stop();
        m_serving.join();
        close(m_listener);
    }
    DeafServer(const DeafServer&) = delete;
    DeafServer& operator=(const DeafServer&) = delete;

    std::string SocketUrl() const { return "ws://127.0.0.1:" + std::to_string(m_port) + "/"; }

private:
    // Whether something came before the stop.
    static bool Ready(int socket, const std::stop_token& stop) {
        pollfd watched{socket, POLLIN, 0};
        while (!stop.stop_requested())
            if (poll(&watched, 1, 50) > 0) return true;
        return false;
    }

    void Serve(const std::stop_token& stop, std::size_t size) const {
        if (!Ready(m_listener, stop)) return;
        const int client = accept(m_listener, nullptr, nullptr);
        std::string request;
        char bytes[16384];
        while (request.find("\r\n\r\n") == std::string::npos && Ready(client, stop)) {
            const ssize_t got = recv(client, bytes, sizeof bytes, 0);
            if (got <= 0) break;
            request.append(bytes, static_cast<std::size_t>(got));
        }
        const std::size_t key = request.find("Sec-WebSocket-Key: ") + 19;
        const std::string salted =
            request.substr(key, request.find("\r\n", key) - key) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
        unsigned char digest[SHA_DIGEST_LENGTH];
        SHA1(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest);
        std::string answer = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             "Sec-WebSocket-Accept: " +
                             base::ToBase64({reinterpret_cast<const char*>(digest), sizeof digest}) + "\r\n\r\n";
        answer += "\x81\x7f";
        for (int shift = 56; shift >= 0; shift -= 8)
            answer += static_cast<char>((size >> shift) & 0xff);
        answer += std::string(size, 'x');
        for (std::string_view left = answer; !left.empty();) {
            const ssize_t sent = send(client, left.data(), left.size(), MSG_NOSIGNAL);
            if (sent <= 0) break;
            left.remove_prefix(static_cast<std::size_t>(sent));
        }
        while (Ready(client, stop) && recv(client, bytes, sizeof bytes, 0) > 0) {
        }
        close(client);
    }

    int m_listener;
    unsigned short m_port = 0;
    std::jthread m_serving;
};

// Against a server that never answers the closing handshake that follows a refused message, the socket waits for the
// handshake's time at most, 15 s, and its error still says why it ended.
TEST_F(NetworkTest, ASocketThatRefusedAMessageWaitsForTheServersCloseOnlySoLong) {
    const DeafServer server(WebSocket::kLongestMessage + 1);
    const auto socket = Connect(server.SocketUrl());
    const auto start = std::chrono::steady_clock::now();
    while (errors.empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_THAT(heard, ElementsAre("open", "error Closed"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("limit")));
    EXPECT_LT(waited, std::chrono::seconds(25));
}

TEST_F(NetworkTest, RefusedAddressesNeverReachTheTransport) {
    int reached = 0;
    auto transport = std::make_unique<InProcessTransport>();
    transport->onRequest = [&](const HttpRequest&) { return ++reached, HttpResponse{}; };
    transport->onConnect = [&](const auto&) { return ++reached > 0; };
    Network::Install(std::move(transport));
    const auto succeeds = [&](HttpRequest request) {
        const auto task = Http::Send(std::move(request));
        Step();
        return task.Result().Ok();
    };
    const std::string file = home.Path() / "file";
    base::WriteFile(file, "local");

    for (const char* url :
         {"http://example.com/", "HTTP://10.0.0.1/", "http://127.0.0.1.example.com/", "http://127.0.0.1@example.com/",
          "http://localhost.example.com/", "http://example.com#@127.0.0.1/", "ftp://127.0.0.1/", "127.0.0.1/", ""})
        EXPECT_FALSE(succeeds({url})) << url;
    EXPECT_FALSE(succeeds({"file://" + file}));
    EXPECT_FALSE(succeeds({.url = "https://example.com/", .headers = {{"token", "a\r\nHost: b"}}}));
    const auto socket = Connect("ws://example.com/chat");
    Step();
    EXPECT_THAT(heard, ElementsAre("error Closed"));
    EXPECT_TRUE(succeeds({.url = "file://" + file, .allowLocalFile = true}));
    EXPECT_EQ(reached, 0);

    for (const char* url : {"https://example.com/", "http://127.8.0.1:9/", "http://localhost/", "http://[::1]/"})
        EXPECT_TRUE(succeeds({url})) << url;
}

TEST_F(NetworkTest, ARequestOutlivesItsAskerButTheReplyDoesNot) {
    struct Asker : base::Object {
        base::Task<> Ask(std::string url, bool* answered) { *answered = (co_await Http::Get(url)).Ok(); }
    };
    LoopbackServer server;
    server.On("/", {200, "late"});
    bool answered = false;

    std::make_unique<Asker>()->Ask(server.Url(), &answered);
    Until(server, [&] { return server.CountOf("/") == 1; });
    Fetch(server, {server.Url()});

    EXPECT_FALSE(answered);
}

TEST_F(NetworkTest, NoAnswerComesInTheFrameThatAsked) {
    std::optional<base::Task<HttpResponse>> reply;
    engine.On(Phase::Network).Add([&] {
        if (!reply) reply = Http::Get("ftp://refused");
    });
    Http::Get("ftp://refused"); // The network is polled from here on, after the handler above.

    Step();
    EXPECT_TRUE(reply->IsPending());
    Step();
    EXPECT_TRUE(reply->IsCompleted());
}

TEST_F(NetworkTest, SocketTalksClosesAndConnectsAgain) {
    LoopbackServer server;
    auto socket = Connect(server.SocketUrl("/chat?x=1"));
    EXPECT_FALSE(socket->Send("too early"));
    Until(server, [&] { return !heard.empty() && server.OpenSockets() == 1; });

    socket->Send("one");
    socket->Send("二");
    server.Broadcast("hello");
    Until(server, [&] { return heard.size() == 2 && server.SocketMessages().size() == 2; });
    EXPECT_THAT(server.SocketMessages(), ElementsAre("one", "二"));

    // A dropped connection is an error, from whose handler the owner may connect again.
    socket->OnError.Add([&] { socket->Connect(); });
    server.CloseSockets(false);
    Until(server, [&] { return heard.size() == 4 && server.OpenSockets() == 1; });
    socket->Close();
    Until(server, [&] { return heard.size() == 5 && server.OpenSockets() == 0; });
    EXPECT_THAT(heard, ElementsAre("open", "hello", "error Closed", "open", "close"));

    socket->OnMessage.Add([&] { socket.reset(); });
    socket->Connect();
    Until(server, [&] { return server.OpenSockets() == 1; });
    server.Broadcast("last");
    server.Broadcast("unheard");
    Until(server, [&] { return server.OpenSockets() == 0; });
    EXPECT_EQ(heard.back(), "last");
}

// A chat server's flood: `count` messages of `size` bytes, numbered, queued at once, and then sent as fast as the
// socket takes them, on a thread of the server's own, while the test polls the client.
std::string Flooded(int serial, std::size_t size) {
    std::string text = fmt::format("{:06} ", serial);
    text.resize(size, 'x');
    return text;
}

struct FloodCase {
    bool secure;
    std::size_t size;
};
constexpr FloodCase kFloods[] = {{false, 40}, {true, 40}, {false, 4096}, {true, 4096}};

// What the socket has read and the game has not taken yet is bounded, in messages and in bytes: past it the socket is
// not read, and the server waits. Once the game takes them, every message arrives, in order. Plain and over TLS.
TEST_F(NetworkTest, ASocketReadsNoFurtherThanItsBoundWhileTheGameTakesNothing) {
    for (const auto [secure, size] : kFloods) {
        SCOPED_TRACE(fmt::format("{} {}", secure ? "wss" : "ws", size));
        LoopbackServer server(secure);
        auto transport = MakeSocketTransport(server.CertificatePem());
        const auto channel = std::make_shared<SocketChannel>(server.SocketUrl("/chat"));
        transport->Open(channel);
        for (int frame = 0; frame < 20000 && server.OpenSockets() == 0; ++frame) {
            server.Poll();
            transport->Poll();
        }
        ASSERT_EQ(server.OpenSockets(), 1);
        const std::size_t bound = std::min(SocketChannel::kHeldMessages, SocketChannel::kHeldBytes / size + 2);
        const int count = static_cast<int>(4 * bound);
        for (int serial = 0; serial < count; ++serial)
            server.Broadcast(Flooded(serial, size));

        std::jthread serving([&](const std::stop_token& stop) {
            while (!stop.stop_requested())
                server.Poll();
        });
        std::size_t most = 0;
        for (int frame = 0; frame < 300; ++frame) {
            transport->Poll();
            most = std::max(most, channel->Held());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_LE(most, bound);
        EXPECT_GE(most, bound / 2) << "the socket was hardly read";

        int next = 0;
        const auto start = std::chrono::steady_clock::now();
        while (next < count && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            while (const auto report = channel->Take()) {
                if (report->signal != SocketChannel::Signal::Message) continue;
                ASSERT_EQ(report->text, Flooded(next, size));
                ++next;
            }
            transport->Poll();
        }
        EXPECT_EQ(next, count);
        transport.reset(); // Its closing handshake, while the server is still served.
    }
}

// However fast the messages come, a frame raises no more of them than its bound, and the rest come in the frames
// after, every one of them and in order.
TEST_F(NetworkTest, AFloodOfMessagesIsRaisedAFrameAtATime) {
    for (const auto [secure, size] : kFloods) {
        SCOPED_TRACE(fmt::format("{} {}", secure ? "wss" : "ws", size));
        heard.clear();
        LoopbackServer server(secure);
        Network::Install(MakeSocketTransport(server.CertificatePem()));
        const auto socket = Connect(server.SocketUrl("/chat"));
        Until(server, [&] { return server.OpenSockets() == 1 && heard.size() == 1; });
        constexpr std::size_t kCount = 5000;
        for (int serial = 0; serial < static_cast<int>(kCount); ++serial)
            server.Broadcast(Flooded(serial, size));

        std::jthread serving([&](const std::stop_token& stop) {
            while (!stop.stop_requested())
                server.Poll();
        });
        std::size_t most = 0;
        const auto start = std::chrono::steady_clock::now();
        while (heard.size() < kCount + 1 && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            const std::size_t before = heard.size();
            Step();
            most = std::max(most, heard.size() - before);
        }
        serving.request_stop();
        serving.join();
        EXPECT_LE(most, std::min(WebSocket::kMessagesPerFrame, WebSocket::kBytesPerFrame / size + 1));
        ASSERT_EQ(heard.size(), kCount + 1);
        for (std::size_t serial = 0; serial < kCount; ++serial)
            ASSERT_EQ(heard[serial + 1], Flooded(static_cast<int>(serial), size));
    }
}

} // namespace
} // namespace engine
