/*
 * Provides the certificate and key that the HTTPS server starts with. An existing pair is loaded
 * and checked first; only if that fails is a new key generated, a certificate signed with it and
 * both files overwritten. OpenSSL's objects are held in owning pointers throughout, so a throw at
 * any step releases them.
 */
#include "http/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace services {
namespace {

// The deleter is a lambda type without state, so each alias pairs an OpenSSL type with its own
// free function at no cost in size.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;
using File = Owned<BIO, BIO_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;
using Extension = Owned<X509_EXTENSION, X509_EXTENSION_free>;

constexpr long kDay = 24 * 60 * 60;
constexpr long kLifetime = 3650 * kDay;

// The OpenSSL calls checked through this return zero or null on failure, which converts to false.
void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

bool isUsable(const CertificateFiles& files) {
    const File certificateFile(BIO_new_file(files.certificate.c_str(), "r"));
    const File keyFile(BIO_new_file(files.key.c_str(), "r"));
    if (!certificateFile || !keyFile) return false;
    const Certificate certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr));
    const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    // The time comparison returns 0 for a time that it cannot read, so the strict signs reject
    // that as well as a date on the wrong side of now.
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

void addExtension(X509* certificate, int id, const char* value) {
    const Extension extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value));
    require(extension && X509_add_ext(certificate, extension.get(), -1));
}

Certificate selfSign(EVP_PKEY* key) {
    Certificate certificate(X509_new());
    X509* draft = certificate.get();
    require(draft && X509_set_version(draft, X509_VERSION_3) && X509_set_pubkey(draft, key));
    require(ASN1_INTEGER_set(X509_get_serialNumber(draft), time(nullptr)));
    // The start lies a day back, so a clock that runs somewhat behind still accepts the
    // certificate.
    require(X509_gmtime_adj(X509_getm_notBefore(draft), -kDay) &&
            X509_gmtime_adj(X509_getm_notAfter(draft), kLifetime));

    // This points into the draft, which keeps ownership; the entry added below changes the
    // certificate itself.
    X509_NAME* name = X509_get_subject_name(draft);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Quorlix services");
    require(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, commonName, -1, -1, 0));
    // An issuer equal to the subject marks it as self-signed. The name is copied, so it must be
    // complete by now.
    require(X509_set_issuer_name(draft, name));

    addExtension(draft, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    addExtension(draft, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(draft, NID_ext_key_usage, "serverAuth");
    // The signature covers every field and extension, so it has to come last.
    require(X509_sign(draft, key, EVP_sha256()));
    return certificate;
}

void writeFile(const std::filesystem::path& path, auto write) {
    const File file(BIO_new_file(path.c_str(), "w"));
    // Writes are buffered, so a full disk may show only at the flush.
    if (!file || !write(file.get()) || BIO_flush(file.get()) != 1) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

CertificateFiles ensureCertificate(const std::filesystem::path& directory) {
    CertificateFiles files{directory / "cert.pem", directory / "key.pem"};
    if (isUsable(files)) return files;

    const Key key(EVP_EC_gen("P-256"));
    require(key != nullptr);
    const Certificate certificate = selfSign(key.get());
    // If the second write fails, the new key no longer matches the old certificate, and the next
    // start makes both again.
    writeFile(files.key, [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    writeFile(files.certificate, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return files;
}

}  // namespace services
