/*
 * Loads each built texture and draws a short text in each built font, and fails for a file that
 * leaves no visible pixel that is not black.
 */
#include "BuiltFiles.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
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

TEST(FontsTest, EachLoadsAndDrawsText) {
    support::Stage stage;
    for (const std::string& file : builtFiles("font")) {
        Label* label = Label::createWithTTF("Level 42", file, 20);
        ASSERT_NE(label, nullptr) << file;
        stage.put(label, stage.scene().middle());
        EXPECT_TRUE(showsAnything(stage.snapshot())) << file;
        // Otherwise the next font's snapshot would still show this label and pass even if that
        // font drew nothing.
        label->removeFromParent();
    }
}

}  // namespace
