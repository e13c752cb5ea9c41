/*
 * Plays generated tones through the decoder, the loop stream and the whole audio object, and
 * compares the samples that come out with the pure wave or its peak. SDL's driver is chosen
 * through environment variables, which have to be set before the first sound opens the device.
 * Errors are counted as well, because a broken file or a missing device may be reported once but
 * not at every play.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cmath>
#include <future>
#include <numbers>
#include <thread>

#include "ScratchStage.h"
#include "engine/audio/Audio.h"
#include "engine/audio/LoopStream.h"
#include "process/ChildProcess.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Counts the samples of both channels, which lie interleaved.
constexpr int kSamplesPerSecond = AudioDecoder::kSampleRate * AudioDecoder::kChannels;
// The tone is a sine halved, so it peaks at half of the 16-bit range: 32768 / 2.
constexpr int kPeak = 16384;

class AudioTest : public testing::Test, protected ScratchStage {
protected:
    /// A fifth of a second of 100 Hz: whole waves, but no whole number of encoder blocks.
    void makeTone(const std::string& name) {
        support::run({"ffmpeg", "-nostdin", "-f", "lavfi", "-i", "aevalsrc=sin(2*PI*100*t)/2:c=stereo:d=0.2", "-b:a",
                      "192k", pathOf(name)});
    }

    Audio audio;
};

/// SDL's "disk" driver, playing into a pipe: the sound advances only as the test listens.
class Speaker {
public:
    Speaker(Audio& audio, const std::string& pipe) : audio_(audio) {
        mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR);
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", pipe.c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
        // Opening a pipe for reading blocks until somebody opens it for writing, which the device
        // does later, so it has to happen on another thread.
        opened_ = std::async(std::launch::async, [this, pipe] { output_.open(pipe, std::ios::binary); });
    }

    ~Speaker() {
        // The device may be blocked writing to a full pipe, so something must read on while it
        // shuts down. Closing its end then ends the reading, and the thread is joined last.
        const std::jthread drain([this] { output_.ignore(std::numeric_limits<std::streamsize>::max()); });
        audio_.shutdown();
    }

    /// Of the next second, which is more than the pipe holds.
    int peak() {
        opened_.wait();
        Samples samples(kSamplesPerSecond);
        output_.read(reinterpret_cast<char*>(samples.data()), std::span(samples).size_bytes());
        return std::ranges::max(samples);
    }

private:
    Audio& audio_;
    std::ifstream output_;
    // Declared after the stream, so it is destroyed first and waits for the opening that uses the
    // stream.
    std::future<void> opened_;
};

TEST_F(AudioTest, ALoopRepeatsWithoutAGap) {
    for (const char* name : {"tone.m4a", "tone.mp3"}) {
        makeTone(name);
        Samples heard(kSamplesPerSecond);
        // One second takes five passes of the 0.2-second file, so four joins are heard.
        LoopStream(pathOf(name), 1).fill(heard);

        double worst = 0;
        for (int i = 0; i < AudioDecoder::kSampleRate; ++i) {
            const double pure = kPeak * std::sin(2 * std::numbers::pi * 100 * i / AudioDecoder::kSampleRate);
            worst = std::max(worst, std::abs(heard[i * AudioDecoder::kChannels] - pure));
        }
        // A gap would shift all that follows against the pure wave; half a wave out, the error is
        // twice the peak, far above the 2048 allowed.
        EXPECT_LT(worst, kPeak / 8) << name;
    }
}

TEST_F(AudioTest, TheDeviceHearsEffectsOnceAndLoopsUntilSwitchedOff) {
    makeTone("tone.mp3");
    Speaker speaker(audio, pathOf("speaker"));
    audio.preload("tone.mp3");
    // Asked for three times in one instant, it is no louder.
    Clock::set(Clock::now());
    for (int copy = 0; copy < 3; ++copy) audio.play("tone.mp3");
    EXPECT_NEAR(speaker.peak(), kPeak, kPeak / 8);
    EXPECT_EQ(speaker.peak(), 0);

    audio.play("tone.mp3", true, 0.5f);
    // This second may still hold sound from before the change, so it is read and ignored.
    speaker.peak();
    EXPECT_NEAR(speaker.peak(), kPeak / 2, kPeak / 8);

    audio.setEnabled(false);
    speaker.peak();
    audio.play("tone.mp3");
    EXPECT_EQ(speaker.peak(), 0);
}

TEST_F(AudioTest, AMissingOrDamagedSoundIsLoggedOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    write("noise.mp3", "no sound");
    write("noise.m4a", "no sound");
    // One preload and two plays of each name may leave just one error between them.
    for (const auto& [name, loop] : {std::pair{"absent.mp3", false}, {"noise.mp3", false}, {"noise.m4a", true}}) {
        audio.preload(name);
        audio.play(name, loop);
        audio.play(name, loop);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(AudioTest, WithoutADeviceItIsSilentButStillObserved) {
    setenv("SDL_AUDIODRIVER", "alsa", true);
    setenv("AUDIODEV", "none such", true);
    testing::internal::CaptureStderr();
    std::vector<std::string> played;
    audio.setObserver([&](const std::string& name, bool) { played.push_back(name); });
    audio.play("first.mp3");
    audio.play("second.m4a", true);
    audio.setEnabled(false);
    audio.play("muted.mp3");
    // The observer hears of plays that no device can sound, but not of one made while the audio is
    // switched off.
    EXPECT_THAT(played, ElementsAre("first.mp3", "second.m4a"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("No audio device")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
