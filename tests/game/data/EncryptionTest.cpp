/*
 * Checks AES in ECB and CBC mode against published vectors, RSA by decrypting with the private
 * half of a fresh key, and Base64 with bytes that include zeros. The small helpers convert between
 * hex digits, byte vectors, strings and CommonData so that results can be compared whole. Failures
 * are checked too: depending on the method they show as empty data, an empty text or -1.
 */
#include <gmock/gmock.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include "data/Encryption.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads two digits for each byte, so "6bc1" gives 0x6b and 0xc1. The digits must come in pairs.
Bytes hex(const std::string& digits) {
    Bytes bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) bytes.push_back(std::stoi(digits.substr(at, 2), nullptr, 16));
    return bytes;
}

std::string text(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes bytesOf(const CommonData& data) {
    return {data.startPoint(), data.startPoint() + data.size()};
}

// The vectors are those of NIST SP 800-38A, F.1.1 and F.2.5.
const Bytes kPlain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
const std::string kEcbKey = text(hex("2b7e151628aed2a6abf7158809cf4f3c"));
const Bytes kEcbCipher = hex("3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf");
const Bytes kCbcKey = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kCbcVector = hex("000102030405060708090a0b0c0d0e0f");
const Bytes kCbcCipher = hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");

TEST(Encryption, EcbMatchesThePublishedVectorAndPads) {
    // The key is longer than 16 bytes, yet the published cipher text must come out: the tail has
    // no effect.
    const CommonData cipher = Encryption::aesEncrypted(kEcbKey + "ignored", text(kPlain));
    // The 32 plain bytes fill two blocks exactly, and padding still adds a third, so 48. By the
    // same rule the empty text below becomes one block of 16.
    ASSERT_EQ(cipher.size(), 48);
    EXPECT_EQ(Bytes(cipher.startPoint(), cipher.startPoint() + 32), kEcbCipher);
    EXPECT_EQ(Encryption::aesDecrypted(kEcbKey, cipher), text(kPlain));
    EXPECT_EQ(Encryption::aesEncrypted(kEcbKey, "").size(), 16);
}

TEST(Encryption, CbcMatchesThePublishedVectorAndPads) {
    Bytes cipher(48);
    ASSERT_EQ(Encryption::encrypt(kPlain.data(), 32, kCbcKey.data(), kCbcVector.data(), cipher.data()), 48);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 32), kCbcCipher);

    // OpenSSL may ask for room for the input and one more block, 48 + 16 = 64, though just 32
    // bytes come back.
    Bytes plain(64);
    ASSERT_EQ(Encryption::decrypt(cipher.data(), 48, kCbcKey.data(), kCbcVector.data(), plain.data()), 32);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 32), kPlain);
}

TEST(Encryption, AShortKeyOrAFailedStepGivesNothing) {
    // The key has 15 bytes, one short of what AES-128 needs.
    EXPECT_EQ(Encryption::aesEncrypted("fifteen bytes..", "plain").startPoint(), nullptr);
    // The published cipher texts have no padding.
    EXPECT_EQ(Encryption::aesDecrypted(kEcbKey, {kEcbCipher.data(), kEcbCipher.size()}), "");
    Bytes out(48);
    EXPECT_EQ(Encryption::decrypt(kCbcCipher.data(), 32, kCbcKey.data(), kCbcVector.data(), out.data()), -1);
    EXPECT_EQ(Encryption::encrypt(kPlain.data(), -1, kCbcKey.data(), kCbcVector.data(), out.data()), -1);
}

TEST(Encryption, RsaEncryptsWhatThePrivateKeyReads) {
    constexpr std::size_t kKeyBytes = 128;
    const std::shared_ptr<EVP_PKEY> key(EVP_RSA_gen(kKeyBytes * 8), EVP_PKEY_free);
    // Called with a null pointer, i2d_PUBKEY only returns the length, which sizes the buffer. The
    // second call writes the key and moves the pointer it is given, hence the separate cursor.
    Bytes der(i2d_PUBKEY(key.get(), nullptr));
    std::uint8_t* cursor = der.data();
    i2d_PUBKEY(key.get(), &cursor);
    const std::string publicKey = Encryption::base64Encode({der.data(), der.size()});
    // PKCS #1 v1.5 padding takes at least 11 bytes of the key's 128, which leaves 117 for the
    // text. One more character must give empty data, as checked below.
    const std::string longest(kKeyBytes - 11, 'q');

    const CommonData cipher = Encryption::rsaSignature(longest, publicKey);

    const std::shared_ptr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    Bytes plain(kKeyBytes);
    // Goes in as the room in the buffer and comes back as the length of the decrypted text.
    std::size_t size = plain.size();
    EVP_PKEY_decrypt_init(context.get());
    ASSERT_EQ(EVP_PKEY_decrypt(context.get(), plain.data(), &size, cipher.startPoint(), cipher.size()), 1);
    EXPECT_EQ(text(plain).substr(0, size), longest);
    EXPECT_EQ(Encryption::rsaSignature(longest + "q", publicKey).size(), 0);
    EXPECT_EQ(Encryption::rsaSignature("plain", "not a key").size(), 0);
}

TEST(Encryption, Base64KeepsZeroBytes) {
    const Bytes bytes = hex("00fbff00");
    // The first three bytes become "APv/" and the single one left over becomes "AA==". Code that
    // treated the data as a C string would stop at the leading zero.
    EXPECT_EQ(Encryption::base64Encode({bytes.data(), bytes.size()}), "APv/AA==");
    EXPECT_EQ(bytesOf(Encryption::base64Decode("APv/AA==")), bytes);
    EXPECT_EQ(Encryption::base64Encode({}), "");
}

}  // namespace
