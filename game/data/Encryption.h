#pragma once

#include <cstdint>
#include <string>

#include "data/CommonData.h"

/// Ciphers and Base64. Every key comes from the caller.
class Encryption {
public:
    static constexpr int kFailed = -1;

    // AES-128-ECB with PKCS#7 padding, keyed by the first 16 bytes of `key`. A shorter key or a failed step gives an
    // empty result.
    static CommonData aesEncrypted(const std::string& key, const std::string& plain);
    static std::string aesDecrypted(const std::string& key, const CommonData& cipher);

    // AES-256-CBC with PKCS#7 padding, a 32-byte key and a 16-byte vector. `out` holds `length` + 16 bytes. They return
    // the number of bytes written, or kFailed.
    static int encrypt(const std::uint8_t* in, int length, const std::uint8_t* key, const std::uint8_t* iv,
                       std::uint8_t* out);
    static int decrypt(const std::uint8_t* in, int length, const std::uint8_t* key, const std::uint8_t* iv,
                       std::uint8_t* out);

    /// Despite its name it encrypts, with PKCS#1 v1.5 padding. `publicKey` is the Base64 body of a PEM public key.
    /// Empty on failure.
    static CommonData rsaSignature(const std::string& plain, const std::string& publicKey);

    static std::string base64Encode(const CommonData& data);
    static CommonData base64Decode(const std::string& text);
};
