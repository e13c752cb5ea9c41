#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// Loads each picture file once and keeps it for the life of the process.
class TextureCache {
public:
    static TextureCache* getInstance();

    /// Looks through the search paths. Null for an empty name; null and one log line for a missing or damaged file.
    TexturePtr load(std::string_view file);

    /// Call it now and then: the pictures of screens that have settled then take up only what their renditions do.
    void releaseIdlePixels();

private:
    std::map<std::string, TexturePtr, std::less<>> textures_;
};

}  // namespace engine
