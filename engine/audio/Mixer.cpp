#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <span>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kAllVoices = -1;
constexpr int kNoFormatChanges = 0;

/// Without a sound card ALSA would print a screenful of its own. Its last word reaches our log through SDL.
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void fillFromLoop(void* loop, Uint8* output, int bytes) {
    static_cast<LoopStream*>(loop)->fill({reinterpret_cast<std::int16_t*>(output), bytes / sizeof(std::int16_t)});
}

/// The mixer only reads the samples, for all that it asks for writable ones.
Mix_Chunk* chunkOver(const Samples& samples) {
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    return Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(std::span(samples).size_bytes()));
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    snd_lib_error_set_handler(ignoreAlsaMessage);
    if (Mix_OpenAudioDevice(AudioDecoder::kSampleRate, AUDIO_S16SYS, AudioDecoder::kChannels, kBufferSamples, nullptr,
                            kNoFormatChanges) != 0) {
        logError(std::string("No audio device, so the game is silent: ") + Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    return std::make_unique<Mixer>();
}

Mixer::~Mixer() {
    stopAll();
    for (const auto& [samples, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playOnce(const Samples& samples, float volume) {
    const int voice = Mix_GroupAvailable(kAllVoices);
    if (voice < 0) return;
    Mix_Chunk*& chunk = chunks_[&samples];
    if (!chunk) chunk = chunkOver(samples);
    Mix_Volume(voice, static_cast<int>(volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(voice, chunk, 0);
}

void Mixer::playLoop(std::unique_ptr<LoopStream> loop) {
    // The device must let go of the old loop before that is destroyed.
    Mix_HookMusic(loop ? fillFromLoop : nullptr, loop.get());
    loop_ = std::move(loop);
}

void Mixer::stopAll() {
    Mix_HaltChannel(kAllVoices);
    playLoop(nullptr);
}

}  // namespace engine
