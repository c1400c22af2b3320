/*
 * Makes P-256 keys and X.509 certificates with OpenSSL and hands them out as PEM text. Self-signed
 * or issued, a certificate goes the same way: a new key, Make for its fields, AddExtension for
 * each extension, and Sign last, since the signature covers everything before it. An Authority
 * keeps its key and certificate as long as it lives and signs what it issues with them.
 */
#include "tests/support/Certificates.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace tests {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Key NewKey() {
    return {EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
}

// The context names the issuer because some values are worked out from it, such as an authority
// key identifier from the issuer's own identifier. A self-signed certificate is passed as both.
void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (!extension) throw std::runtime_error("Bad certificate extension: " + value);
    // The certificate takes a copy, appended at the end (-1), so the extension made here is still
    // this function's to free.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Valid from an hour ago for a day, issued by `issuer`, or by itself where there is none; signed once its extensions
// are in.
Certificate Make(const std::string& commonName, EVP_PKEY* key, X509* issuer) {
    Certificate certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    std::uint32_t serial = 0;
    RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial);
    // The shift drops the top bit, so the serial stays below 2^31 and is not negative even where a
    // long has 32 bits.
    ASN1_INTEGER_set(X509_get_serialNumber(made), static_cast<long>(serial >> 1));
    X509_gmtime_adj(X509_getm_notBefore(made), -3600);
    X509_gmtime_adj(X509_getm_notAfter(made), 24 * 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // Without an issuer the certificate's own subject is copied, so the common name has to be in
    // by now.
    X509_set_issuer_name(made, X509_get_subject_name(issuer ? issuer : made));
    X509_set_pubkey(made, key);
    return certificate;
}

void Sign(X509* certificate, EVP_PKEY* key) {
    if (X509_sign(certificate, key, EVP_sha256()) == 0) throw std::runtime_error("Cannot sign a certificate");
}

std::string Pem(X509* certificate) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(text.get(), certificate);
    // What is pending in the memory BIO is the whole text, so one read of that size empties it.
    std::string pem(BIO_ctrl_pending(text.get()), '\0');
    BIO_read(text.get(), pem.data(), static_cast<int>(pem.size()));
    return pem;
}

std::string Pem(EVP_PKEY* key) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new(BIO_s_mem()), BIO_free);
    // No cipher and no passphrase: the key is written unencrypted, and a server can load it
    // without asking.
    PEM_write_bio_PrivateKey(text.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    std::string pem(BIO_ctrl_pending(text.get()), '\0');
    BIO_read(text.get(), pem.data(), static_cast<int>(pem.size()));
    return pem;
}

} // namespace

Identity SelfSigned(const std::string& names) {
    const Key key = NewKey();
    const Certificate certificate = Make("loopback", key.get(), nullptr);
    AddExtension(certificate.get(), certificate.get(), NID_subject_alt_name, names);
    Sign(certificate.get(), key.get());
    return {Pem(certificate.get()), Pem(key.get())};
}

// Defined here to keep the OpenSSL types out of the header. The certificate starts null, as the
// constructor needs the key to make it.
struct Authority::Keys {
    Key key = NewKey();
    Certificate certificate{nullptr, X509_free};
};

Authority::Authority(const std::string& name) : m_keys(std::make_unique<Keys>()) {
    m_keys->certificate = Make(name, m_keys->key.get(), nullptr);
    X509* certificate = m_keys->certificate.get();
    AddExtension(certificate, certificate, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate, certificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    // A hash of the public key, which Make has set already. Issue depends on it for its authority
    // key identifier.
    AddExtension(certificate, certificate, NID_subject_key_identifier, "hash");
    Sign(certificate, m_keys->key.get());
    m_pem = Pem(certificate);
}

// Defaulted here, where Keys is complete, as the unique_ptr needs in order to delete it.
Authority::~Authority() = default;

std::string Authority::HashedName() const {
    // Padded to eight hex digits: a hash of 0x1a2b gives "00001a2b.0".
    return fmt::format("{:08x}.0", X509_subject_name_hash(m_keys->certificate.get()));
}

Identity Authority::Issue(const std::string& names) const {
    const Key key = NewKey();
    const Certificate certificate = Make("loopback server", key.get(), m_keys->certificate.get());
    AddExtension(certificate.get(), m_keys->certificate.get(), NID_subject_alt_name, names);
    AddExtension(certificate.get(), m_keys->certificate.get(), NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate.get(), m_keys->certificate.get(), NID_ext_key_usage, "serverAuth");
    // With "always", making the extension fails, and AddExtension throws, if the authority's
    // certificate has no subject key identifier.
    AddExtension(certificate.get(), m_keys->certificate.get(), NID_authority_key_identifier, "keyid:always");
    // Signed with the authority's key, not the new one, whose private half leaves only in the
    // Identity returned.
    Sign(certificate.get(), m_keys->key.get());
    return {Pem(certificate.get()), Pem(key.get())};
}

} // namespace tests
