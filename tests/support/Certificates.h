// Keys and certificates made on the spot, for TLS servers on loopback: one signed by itself, or an authority of the
// test's own and the certificates it issues, as a private server's operator would have them.
#pragma once

#include <memory>
#include <string>

namespace tests {

// A certificate and its private key, both PEM.
struct Identity {
    std::string certificate;
    std::string key;
};

// `names` are subject alternative names as OpenSSL writes them: "IP:127.0.0.1,DNS:localhost".
Identity SelfSigned(const std::string& names);

class Authority {
public:
    explicit Authority(const std::string& name);
    ~Authority();
    Authority(const Authority&) = delete;
    Authority& operator=(const Authority&) = delete;

    const std::string& CertificatePem() const { return m_pem; }
    // The name of the file that holds it in a hashed folder, as `openssl rehash` makes it: "<subject hash>.0".
    std::string HashedName() const;
    // A server certificate for those names, signed by this authority.
    Identity Issue(const std::string& names) const;

    struct Keys;

private:
    std::unique_ptr<Keys> m_keys;
    std::string m_pem;
};

} // namespace tests
