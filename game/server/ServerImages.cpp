/*
 * Keeps downloaded images in a folder of the writable path, under file names derived from their
 * addresses. downloadImage first looks for the file, and only when there is none fetches the
 * address, writes the body and reports the path. Lookup and storage both take the path from
 * getLoaclStoreImagePath, so a change to the naming makes files already stored unfindable.
 */
#include <openssl/sha.h>
#include <strings.h>

#include <algorithm>
#include <array>
#include <climits>

#include "data/Encryption.h"
#include "engine/io/Bytes.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "server/Replies.h"

using engine::FileUtils;

namespace {

/// Base64, with "_" for the folder separator. Base64 has neither "_" nor "-", so no two addresses share a name.
std::string folderSafeBase64(const CommonData& data) {
    std::string text = Encryption::base64Encode(data);
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string cacheFileName(const std::string& url) {
    std::string name = folderSafeBase64({url.data(), url.size()});
    // Base64 turns 3 bytes into 4 characters. With a NAME_MAX of 255, an address of 189 bytes
    // still fits with 252 characters, while 190 bytes need 256 and go on to the digest, whose name
    // has a fixed length.
    if (!name.empty() && name.size() <= NAME_MAX) return name;

    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(engine::asBytes(url).data(), url.size(), digest.data());
    return "sha256-" + folderSafeBase64({digest.data(), digest.size()});
}

bool isWebAddress(const std::string& url) {
    const auto begins = [&](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return begins("http://") || begins("https://");
}

}  // namespace

std::string Server::getLoaclStoreImagePath(const std::string& url) {
    const std::string folder = FileUtils::getInstance()->getWritablePath() + "images";
    FileUtils::getInstance()->createDirectory(folder);
    return folder + "/" + cacheFileName(url);
}

void Server::downloadImage(const std::string& url, std::function<void(bool, const std::string&)> done) {
    // The stored file is looked for before the address is checked, so a hit needs no request.
    if (const std::string path = getLoaclStoreImagePath(url); FileUtils::getInstance()->exists(path)) {
        return done(true, path);
    }
    if (!isWebAddress(url)) return done(false, "");

    auto store = [this, url, done = std::move(done)](const engine::HttpResponse& response) {
        if (!isSuccess(response)) return done(false, "");
        const std::string path = getLoaclStoreImagePath(url);
        const bool stored = FileUtils::getInstance()->write(path, response.body);
        done(stored, stored ? path : "");
    };
    engine::HttpClient::getInstance()->send({.url = url}, std::move(store));
}
