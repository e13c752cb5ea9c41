/*
 * Makes a P-256 key and a certificate signed with it, both kept in memory for a TLS server, and
 * writes the certificate without the key to a temporary PEM file that a client can trust as its
 * CA. Signing comes before writing, since the file is a copy of the finished certificate.
 */
#include "server/LoopbackCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <stdexcept>

namespace support {

LoopbackCertificate::LoopbackCertificate()
    : key_(EVP_EC_gen("P-256"), EVP_PKEY_free),
      certificate_(X509_new(), X509_free),
      file_(std::filesystem::temp_directory_path() / "quorlix-certificate-XXXXXX") {
    sign();
    write();
}

LoopbackCertificate::~LoopbackCertificate() {
    std::remove(file_.c_str());
}

void LoopbackCertificate::sign() {
    constexpr long kDay = 24 * 60 * 60;
    X509* x509 = certificate();
    X509_set_version(x509, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x509), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), kDay);
    X509_set_pubkey(x509, key());

    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("scripted"), -1, -1, 0);
    // The issuer is the subject itself, as a self-signed certificate needs.
    X509_set_issuer_name(x509, name);

    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    // Adds a copy, so the extension made here is still ours to free.
    X509_add_ext(x509, address, -1);
    X509_EXTENSION_free(address);
    if (X509_sign(x509, key(), EVP_sha256()) == 0) throw std::runtime_error("cannot sign a certificate");
}

void LoopbackCertificate::write() {
    // mkstemp fills in the name inside file_, which the destructor later removes. If it fails,
    // fdopen refuses its -1, and the check below catches both.
    FILE* stream = fdopen(mkstemp(file_.data()), "w");
    if (!stream) throw std::runtime_error("cannot write " + file_);
    PEM_write_X509(stream, certificate());
    std::fclose(stream);
}

}  // namespace support
