#pragma once
// A server-side TLS context with a freshly made self-signed certificate for "localhost": no client trusts it, which
// is what tests of certificate checking need.
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <stdexcept>

namespace hv::test {

class SelfSignedTls {
public:
    SelfSignedTls() {
        EVP_PKEY* key = EVP_RSA_gen(2048);
        X509* cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
        mContext = SSL_CTX_new(TLS_server_method());
        bool ok = SSL_CTX_use_certificate(mContext, cert) == 1 && SSL_CTX_use_PrivateKey(mContext, key) == 1;
        X509_free(cert);
        EVP_PKEY_free(key);
        if (!ok) throw std::runtime_error("cannot set up the test certificate");
    }
    SelfSignedTls(const SelfSignedTls&) = delete;
    SelfSignedTls& operator=(const SelfSignedTls&) = delete;
    ~SelfSignedTls() { SSL_CTX_free(mContext); }

    /// Runs the server side of a handshake on a connected socket; true when the client went through with it.
    bool Accept(int fd) const {
        SSL* ssl = SSL_new(mContext);
        SSL_set_fd(ssl, fd);
        bool ok = SSL_accept(ssl) == 1;
        SSL_free(ssl);
        return ok;
    }

private:
    SSL_CTX* mContext = nullptr;
};

} // namespace hv::test
