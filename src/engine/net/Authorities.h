// The certificate authorities that the client trusts: the system's, and on top of them those that OpenSSL's own
// variables name, SSL_CERT_FILE (a file of PEM certificates) and SSL_CERT_DIR (folders holding them under the names
// `openssl rehash` gives, `<subject hash>.0`, several folders parted by colons). A server under an authority of one's
// own can then be reached without touching the system's store, and the system's authorities still count beside it.
// HTTP and the WebSocket's TLS both fill their stores through these.
#pragma once

struct x509_store_st;

namespace engine {

// The system's authorities, from OpenSSL's built-in file and folder, whatever the variables say.
void TrustSystemAuthorities(x509_store_st* store);
// Those that SSL_CERT_FILE and SSL_CERT_DIR name, as they are when this is called; a name that leads nowhere adds
// nothing.
void TrustNamedAuthorities(x509_store_st* store);

} // namespace engine
