/*
 * Builds X.509 identities with OpenSSL and keeps each one as live objects, PEM bytes and files in
 * the temp folder. The constructor fixes the order: the CA is made first because make() signs the
 * server and client certificates with its key, and the client's pair is then packed into the
 * PKCS#12 bundle. issue() uses that same CA later to sign requests made elsewhere. Failures that
 * are checked surface as std::runtime_error.
 */
#include "TestPki.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509v3.h>

#include <QFile>
#include <stdexcept>

namespace pixtest {
namespace {
// Takes over the BIO. BIO_get_mem_data only lends a pointer into its buffer, so the bytes are
// copied before the free, and the caller must not touch the BIO afterwards.
QByteArray bioText(BIO* bio) {
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    QByteArray out(data, int(n));
    BIO_free(bio);
    return out;
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write test PKI file");
    f.write(data);
}

// The value is in OpenSSL's configuration syntax, such as "critical,CA:TRUE". X509_add_ext stores
// a copy at the end of the list (-1), so the extension made here is still ours to free.
void addExt(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("bad extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}
}  // namespace

Identity TestPki::make(const char* cn, const Identity* issuer, bool isCa, const QString& sans,
                       const QString& name) {
    Identity id;
    id.key.reset(EVP_EC_gen("P-256"));
    if (!id.key) throw std::runtime_error("key generation failed");
    id.cert.reset(X509_new());
    X509* cert = id.cert.get();
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    // Shared by all instances in the process: the first PKI gets 1, 2 and 3, the next starts at 4.
    // issue() has its own counter from 1000.
    static long serial = 1;
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24);
    X509_set_pubkey(cert, id.key.get());
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1,
                               -1, 0);
    // With no issuer the certificate is its own. The subject must already be set here, because the
    // issuer name is copied from it.
    X509* issuerCert = issuer ? issuer->cert.get() : cert;
    X509_set_issuer_name(cert, X509_get_subject_name(issuerCert));
    addExt(cert, issuerCert, NID_basic_constraints, isCa ? "critical,CA:TRUE" : "CA:FALSE");
    if (isCa) addExt(cert, issuerCert, NID_key_usage, "critical,keyCertSign,cRLSign");
    if (!sans.isEmpty()) addExt(cert, issuerCert, NID_subject_alt_name, sans.toLatin1().constData());
    // The signature covers the fields and extensions, so nothing may change after it.
    X509_sign(cert, issuer ? issuer->key.get() : id.key.get(), EVP_sha256());

    BIO* kb = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(kb, id.key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    id.keyPem = bioText(kb);
    BIO* cb = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(cb, cert);
    id.certPem = bioText(cb);
    id.keyFile = dir_.filePath(name + QStringLiteral(".key"));
    id.certFile = dir_.filePath(name + QStringLiteral(".crt"));
    writeFile(id.keyFile, id.keyPem);
    writeFile(id.certFile, id.certPem);
    return id;
}

QByteArray TestPki::issue(const QByteArray& csrPem) const {
    BIO* in = BIO_new_mem_buf(csrPem.constData(), int(csrPem.size()));
    X509_REQ* req = PEM_read_bio_X509_REQ(in, nullptr, nullptr, nullptr);
    BIO_free(in);
    if (!req) throw std::runtime_error("not a CSR");
    // The key is borrowed from the request, which therefore has to live until X509_set_pubkey has
    // run.
    EVP_PKEY* key = X509_REQ_get0_pubkey(req);
    // A valid signature shows that the requester holds the private key of the public key being
    // certified.
    if (!key || X509_REQ_verify(req, key) != 1) {
        X509_REQ_free(req);
        throw std::runtime_error("CSR signature does not verify");
    }
    CertPtr cert(X509_new());
    X509_set_version(cert.get(), 2);
    static long serial = 1000;
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600L * 24 * 365);
    X509_set_subject_name(cert.get(), X509_REQ_get_subject_name(req));
    X509_set_issuer_name(cert.get(), X509_get_subject_name(ca_.cert.get()));
    X509_set_pubkey(cert.get(), key);
    X509_REQ_free(req);
    X509_sign(cert.get(), ca_.key.get(), EVP_sha256());
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(out, cert.get());
    return bioText(out);
}

TestPki::TestPki(const QString& serverSans) {
    if (!dir_.isValid()) throw std::runtime_error("no temp dir");
    ca_ = make("Zeldu Test CA", nullptr, true, {}, QStringLiteral("ca"));
    server_ = make("localhost", &ca_, false, serverSans, QStringLiteral("server"));
    client_ = make("pix-client", &ca_, false, {}, QStringLiteral("client"));
    // The bundle carries no CA certificate, and the zeros leave algorithms and iteration counts to
    // OpenSSL's defaults.
    PKCS12* p12 = PKCS12_create(pfxPassword().constData(), "pix-client", client_.key.get(),
                                client_.cert.get(), nullptr, 0, 0, 0, 0, 0);
    if (!p12) throw std::runtime_error("PKCS12_create failed");
    BIO* pb = BIO_new(BIO_s_mem());
    i2d_PKCS12_bio(pb, p12);
    PKCS12_free(p12);
    pfx_ = bioText(pb);
    pfxFile_ = dir_.filePath(QStringLiteral("client.pfx"));
    writeFile(pfxFile_, pfx_);
}

}  // namespace pixtest
