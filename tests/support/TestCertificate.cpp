/*
 * Builds a short-lived self-signed certificate in memory with OpenSSL and hands it over as PEM
 * text, from which Qt's certificate and key objects are made. A separate guard swaps the default
 * TLS configuration of the process so that clients accept that certificate, and puts the earlier
 * one back.
 */
#include "TestCertificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace zuvenika::test {

namespace {

// Turns an OpenSSL free function into a deleter type, so early returns release the handles.
template <typename T, void (*Free)(T*)>
struct OpenSslDeleter
{
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, OpenSslDeleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, OpenSslDeleter<X509, X509_free>>;
using BioPtr = std::unique_ptr<BIO, OpenSslDeleter<BIO, BIO_free_all>>;

bool addExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is given as both issuer and subject because it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not adding worked.
    X509_EXTENSION_free(ext);
    return ok;
}

QByteArray bioText(BIO* bio)
{
    char* data = nullptr;
    // The data pointer belongs to the BIO; QByteArray copies the bytes before the BIO is freed.
    const long n = BIO_get_mem_data(bio, &data);
    return n > 0 ? QByteArray(data, int(n)) : QByteArray();
}

} // namespace

TestCertificate TestCertificate::makeForLoopback(QString* error)
{
    TestCertificate out;
    const auto fail = [&](const char* what) {
        if (error)
            *error = QString::fromLatin1(what);
        return TestCertificate();
    };
    KeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    CertPtr cert(X509_new());
    if (!key || !cert)
        return fail("the key or the certificate could not be made");

    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    serial[0] &= 0x7F; // a positive serial number
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    const bool serialSet = bn && BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);

    // This points into the certificate, so the CN added below changes it directly and the name
    // must not be freed.
    X509_NAME* name = X509_get_subject_name(cert.get());
    // Version 2 encodes X.509 v3, which extensions require. The chain stops at the first failure,
    // the issuer is copied once the subject has its CN, and signing comes last because the
    // signature covers all the other fields.
    const bool built = serialSet && X509_set_version(cert.get(), 2) == 1
        && X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) && X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400)
        && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                                      0) == 1
        && X509_set_issuer_name(cert.get(), name) == 1 && X509_set_pubkey(cert.get(), key.get()) == 1
        && addExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1")
        && addExtension(cert.get(), NID_basic_constraints, "critical,CA:FALSE")
        && addExtension(cert.get(), NID_key_usage, "critical,digitalSignature")
        && addExtension(cert.get(), NID_ext_key_usage, "serverAuth")
        && X509_sign(cert.get(), key.get(), EVP_sha256()) > 0;
    if (!built)
        return fail("the certificate could not be filled in or signed");

    BioPtr certBio(BIO_new(BIO_s_mem()));
    BioPtr keyBio(BIO_new(BIO_s_mem()));
    if (!certBio || !keyBio || PEM_write_bio_X509(certBio.get(), cert.get()) != 1
        || PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return fail("the certificate or the key could not be written out");
    out.certificatePem = bioText(certBio.get());
    out.privateKeyPem = bioText(keyBio.get());
    return out;
}

TrustOnlyCertificate::TrustOnlyCertificate(const QSslCertificate& certificate)
    : previous(QSslConfiguration::defaultConfiguration())
{
    // Starting from a copy keeps the other default settings and replaces just the CA list.
    QSslConfiguration trusting = previous;
    trusting.setCaCertificates({certificate});
    QSslConfiguration::setDefaultConfiguration(trusting);
}

TrustOnlyCertificate::~TrustOnlyCertificate()
{
    // Nested guards must end in reverse order, or an older configuration is put back too early.
    QSslConfiguration::setDefaultConfiguration(previous);
}

} // namespace zuvenika::test
