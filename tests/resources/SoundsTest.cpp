/*
 * Decodes the built sounds to 16-bit samples and checks their loudness, their endings and the seam
 * where the music loops. The channels are interleaved, so the previous sample of the same channel
 * lies kChannels places back.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <span>

#include "BuiltFiles.h"
#include "engine/io/FileUtils.h"
#include "engine/media/AudioDecoder.h"
#include "stage/Stage.h"

using namespace engine;

namespace {

constexpr int kFullScale = 32767;
constexpr std::size_t kChannels = AudioDecoder::kChannels;

Samples decode(const std::string& file) {
    Samples samples;
    const auto decoder = AudioDecoder::open(FileUtils::getInstance()->fullPath(file));
    // A decoder that did not open skips the loop, and the check below reports it.
    while (decoder && decoder->decodeMore(samples)) {
    }
    EXPECT_TRUE(decoder && !decoder->failed());
    return samples;
}

int peakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The most sudden change of slope, which is what the ear hears as a click.
int sharpestBend(std::span<const std::int16_t> samples) {
    int sharpest = 0;
    // For one channel's samples 0, 100, 200 the sum is 0, and for 0, 100, 0 it is -200, so a
    // steady slope counts as nothing.
    for (std::size_t i = 2 * kChannels; i < samples.size(); ++i) {
        sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - kChannels] + samples[i - 2 * kChannels]));
    }
    return sharpest;
}

TEST(SoundsTest, EachIsAudibleAndLeavesRoomForAnother) {
    support::Stage stage;
    EXPECT_THAT(builtFiles("audio"), testing::SizeIs(8));
    for (const std::string& file : builtFiles("audio")) {
        SCOPED_TRACE(file);
        const Samples samples = decode(file);
        ASSERT_GT(peakOf(samples), kFullScale / 8);
        EXPECT_LT(peakOf(samples), kFullScale / 2);
        // The music is played as a loop, so it need not end near silence.
        if (file == "bgm.m4a") continue;
        EXPECT_LT(peakOf(std::span(samples).last(64)), kFullScale / 200) << "It is cut off";
    }
}

TEST(SoundsTest, TheMusicLoopsWithoutAClickOrAGap) {
    support::Stage stage;
    const Samples music = decode("bgm.m4a");
    constexpr int kSide = 256 * kChannels;
    ASSERT_GT(std::ssize(music), kSide);
    // The end of the track followed by its start, as a loop plays them.
    Samples seam(music.end() - kSide, music.end());
    seam.insert(seam.end(), music.begin(), music.begin() + kSide);

    EXPECT_LT(sharpestBend(seam), kFullScale / 500);
    EXPECT_GT(peakOf(std::span(seam).first(kSide)), kFullScale / 100);
    EXPECT_GT(peakOf(std::span(seam).last(kSide)), kFullScale / 100);
}

}  // namespace
