#pragma once

#include <filesystem>

namespace services {

struct CertificateFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// The directory's cert.pem and key.pem. Unless they are a matching pair that is still valid, they are made anew:
/// self-signed, and good for loopback only.
CertificateFiles ensureCertificate(const std::filesystem::path& directory);

}  // namespace services
