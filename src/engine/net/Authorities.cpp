#include "engine/net/Authorities.h"

#include <cstdlib>
#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

namespace engine {
namespace {

void TrustFile(X509_STORE* store, const char* file) {
    if (file && *file) X509_STORE_load_file(store, file);
}

// Certificates in hashed folders are read when a chain needs them, so a large system folder costs nothing up front.
void TrustFolders(X509_STORE* store, const char* folders) {
    if (!folders || !*folders) return;
    if (X509_LOOKUP* lookup = X509_STORE_add_lookup(store, X509_LOOKUP_hash_dir()))
        X509_LOOKUP_add_dir(lookup, folders, X509_FILETYPE_PEM);
}

} // namespace

void TrustSystemAuthorities(X509_STORE* store) {
    TrustFile(store, X509_get_default_cert_file());
    TrustFolders(store, X509_get_default_cert_dir());
    // What is missing is no error of the connection's, and must not be reported as one later.
    ERR_clear_error();
}

void TrustNamedAuthorities(X509_STORE* store) {
    TrustFile(store, std::getenv(X509_get_default_cert_file_env()));
    TrustFolders(store, std::getenv(X509_get_default_cert_dir_env()));
    ERR_clear_error();
}

} // namespace engine
