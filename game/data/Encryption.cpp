#include "data/Encryption.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/io/Base64.h"

namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kShortKeySize = 16;
constexpr std::size_t kPemLineLength = 64;

/// The values that OpenSSL gives the two directions.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

template <class T, class Free>
std::unique_ptr<T, Free> owned(T* object, Free free) {
    return {object, free};
}

const std::uint8_t* bytesOf(const std::string& text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

int runCipher(const EVP_CIPHER* cipher, Direction direction, const std::uint8_t* in, int length,
              const std::uint8_t* key, const std::uint8_t* iv, std::uint8_t* out) {
    const auto context = owned(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int body = 0;
    int tail = 0;
    if (length >= 0 && context && EVP_CipherInit_ex(context.get(), cipher, nullptr, key, iv, direction) == 1 &&
        EVP_CipherUpdate(context.get(), out, &body, in, length) == 1 &&
        EVP_CipherFinal_ex(context.get(), out + body, &tail) == 1) {
        return body + tail;
    }
    ERR_clear_error();
    return Encryption::kFailed;
}

CommonData runEcb(Direction direction, const std::string& key, const std::uint8_t* in, std::size_t size) {
    if (key.size() < kShortKeySize || size > std::numeric_limits<int>::max() - kBlockSize) return {};
    std::vector<std::uint8_t> out(size + kBlockSize);
    const int written =
        runCipher(EVP_aes_128_ecb(), direction, in, static_cast<int>(size), bytesOf(key), nullptr, out.data());
    return written == Encryption::kFailed ? CommonData() : CommonData(out.data(), written);
}

auto readPublicKey(std::string body) {
    for (std::size_t at = kPemLineLength; at < body.size(); at += kPemLineLength + 1) {
        if (body[at] != '\n') body.insert(at, 1, '\n');
    }
    const std::string pem = "-----BEGIN PUBLIC KEY-----\n" + body + "\n-----END PUBLIC KEY-----\n";
    const auto source = owned(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    return owned(source ? PEM_read_bio_PUBKEY(source.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
}

}  // namespace

CommonData Encryption::aesEncrypted(const std::string& key, const std::string& plain) {
    return runEcb(kEncrypt, key, bytesOf(plain), plain.size());
}

std::string Encryption::aesDecrypted(const std::string& key, const CommonData& cipher) {
    const CommonData plain = runEcb(kDecrypt, key, cipher.startPoint(), cipher.size());
    return {plain.startPoint(), plain.startPoint() + plain.size()};
}

int Encryption::encrypt(const std::uint8_t* in, int length, const std::uint8_t* key, const std::uint8_t* iv,
                        std::uint8_t* out) {
    return runCipher(EVP_aes_256_cbc(), kEncrypt, in, length, key, iv, out);
}

int Encryption::decrypt(const std::uint8_t* in, int length, const std::uint8_t* key, const std::uint8_t* iv,
                        std::uint8_t* out) {
    return runCipher(EVP_aes_256_cbc(), kDecrypt, in, length, key, iv, out);
}

CommonData Encryption::rsaSignature(const std::string& plain, const std::string& publicKey) {
    const auto key = readPublicKey(publicKey);
    const auto context = owned(key ? EVP_PKEY_CTX_new(key.get(), nullptr) : nullptr, EVP_PKEY_CTX_free);
    std::vector<std::uint8_t> out(key ? EVP_PKEY_get_size(key.get()) : 0);
    std::size_t written = out.size();
    if (context && EVP_PKEY_encrypt_init(context.get()) > 0 &&
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
        EVP_PKEY_encrypt(context.get(), out.data(), &written, bytesOf(plain), plain.size()) > 0) {
        return {out.data(), written};
    }
    ERR_clear_error();
    return {};
}

std::string Encryption::base64Encode(const CommonData& data) {
    return engine::base64Encode({data.startPoint(), data.size()});
}

CommonData Encryption::base64Decode(const std::string& text) {
    const auto bytes = engine::base64Decode(text);
    return {bytes.data(), bytes.size()};
}
