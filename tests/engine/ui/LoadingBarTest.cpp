/*
 * Checks that a loading bar shows a part of its picture at full scale and limits its percentage.
 */
#include <gtest/gtest.h>

#include "engine/ui/LoadingBar.h"
#include "stage/Stage.h"

using namespace engine;

namespace {

TEST(LoadingBarTest, CropsItsPictureInsteadOfSqueezingIt) {
    constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};
    support::Stage stage;
    Image picture({200, 1}, kRed);
    std::fill_n(picture.data(), 100, kBlue);
    auto* bar = stage.put(make<LoadingBar>(), {100, 100});
    bar->setTexture(std::make_shared<Texture>(picture));
    bar->setContentSize({200, 20});
    EXPECT_EQ(stage.colorAt({2, 100}), kBlack);

    // The bar now ends at 120. Blue still reaches 100, whereas a squeezed picture would have
    // turned red at 60.
    bar->setPercent(60);
    EXPECT_EQ(stage.colorAt({90, 100}), kBlue);
    EXPECT_EQ(stage.colorAt({115, 100}), kRed);
    EXPECT_EQ(stage.colorAt({125, 100}), kBlack);
    bar->setPercent(250);
    EXPECT_EQ(bar->getPercent(), 100);
}

}  // namespace
