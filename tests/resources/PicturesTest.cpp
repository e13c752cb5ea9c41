#include "BuiltFiles.h"
#include "engine/render/TextureCache.h"
#include "stage/Stage.h"

using namespace engine;

namespace {

TEST(PicturesTest, EachLoadsAndIsNotBlank) {
    support::Stage stage;
    for (const std::string& file : builtFiles("texture")) {
        const TexturePtr texture = TextureCache::getInstance()->load(file);
        EXPECT_TRUE(texture && showsAnything(texture->getImage())) << file;
    }
}

}  // namespace
