#pragma once

#include <openssl/x509.h>

#include <memory>
#include <string>

namespace support {

/// A fresh self-signed certificate for 127.0.0.1. Its file lasts as long as the object.
class LoopbackCertificate {
public:
    LoopbackCertificate();
    ~LoopbackCertificate();

    X509* certificate() const { return certificate_.get(); }
    EVP_PKEY* key() const { return key_.get(); }
    const std::string& file() const { return file_; }

private:
    void sign();
    void write();

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_;
    std::unique_ptr<X509, decltype(&X509_free)> certificate_;
    std::string file_;
};

}  // namespace support
