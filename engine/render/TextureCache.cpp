/*
 * Finds picture files by name and shares one texture among all who ask for the same name. A miss
 * goes through `loadFile`, and its result is stored, whatever it is.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

TexturePtr loadFile(const std::string& file) {
    const std::string path = FileUtils::getInstance()->fullPath(file);
    // A PNG that looks whole yields its size alone and is decoded later; another file is decoded
    // here, so damage shows at once.
    if (const auto size = Image::sizeOfPng(path)) return std::make_shared<Texture>(path, *size, file);
    if (auto image = Image::load(path)) return std::make_shared<Texture>(std::move(*image), file);
    logError("Cannot load the picture " + file);
    return nullptr;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    static Immortal<TextureCache> instance;
    return instance.get();
}

TexturePtr TextureCache::load(std::string_view file) {
    if (file.empty()) return nullptr;
    auto found = textures_.find(file);
    // A null result is stored too, so a bad file is not looked for or logged again.
    if (found == textures_.end()) found = textures_.emplace(file, loadFile(std::string(file))).first;
    return found->second;
}

void TextureCache::releaseIdlePixels() {
    for (const auto& [file, texture] : textures_) {
        if (texture) texture->releaseIdlePixels();
    }
}

}  // namespace engine
