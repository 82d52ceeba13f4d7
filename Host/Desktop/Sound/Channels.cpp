/*
 * Plays samples on SDL_mixer channels and exports the table through which the loading program
 * reaches the decoder and the device. Channel 0 is kept for music, and the other 23 form a group
 * that effects share. Samples are played in place through chunks remembered by the address of
 * their Samples, so their contents must not change after the first play.
 */
#include <SDL_mixer.h>

#include <cmath>
#include <map>

#include "Decoder.h"

namespace host {
namespace {

constexpr int MUSIC = 0, FIRST_EFFECT = 1, CHANNELS = 24;
constexpr int EFFECTS_GROUP = 1;
constexpr int BUFFER_FRAMES = 1024;

int level(float volume) { return int(std::lround(volume * MIX_MAX_VOLUME)); }

/// Music is a channel like the others, so that it loops from its last sample straight to its first.
class MixerChannels : public Channels {
public:
    MixerChannels() {
        Mix_AllocateChannels(CHANNELS);
        Mix_GroupChannels(FIRST_EFFECT, CHANNELS - 1, EFFECTS_GROUP);
    }
    ~MixerChannels() override { Mix_CloseAudio(); }

    void playEffect(const Samples& samples, float volume) override {
        const int idle = Mix_GroupAvailable(EFFECTS_GROUP);
        // With all 23 busy, the effect that started first is cut off. The max stops a -1 for
        // "none", which Mix_Volume would take as every channel.
        const int channel = idle >= 0 ? idle : std::max(Mix_GroupOldest(EFFECTS_GROUP), FIRST_EFFECT);
        Mix_Volume(channel, level(volume));
        Mix_PlayChannel(channel, chunkOf(samples), 0);
    }
    void playMusic(const Samples& samples, bool loop) override {
        Mix_PlayChannel(MUSIC, chunkOf(samples), loop ? -1 : 0);
    }
    void stopMusic() override { Mix_HaltChannel(MUSIC); }
    void setMusicVolume(float volume) override { Mix_Volume(MUSIC, level(volume)); }
    void setPaused(bool music, bool effects) override {
        for (int channel = 0; channel < CHANNELS; ++channel) {
            (channel == MUSIC ? music : effects) ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }
    // A paused channel still counts as playing, so held music is not taken for finished.
    bool hasMusic() const override { return Mix_Playing(MUSIC); }

private:
    Mix_Chunk* chunkOf(const Samples& samples) {
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
        // The leading 0 tells SDL_mixer that the bytes are not its own to free.
        const Mix_Chunk chunk{0, bytes, Uint32(samples.size() * sizeof(int16_t)), MIX_MAX_VOLUME};
        return &chunks.try_emplace(&samples, chunk).first->second;
    }

    std::map<const Samples*, Mix_Chunk> chunks;
};

std::unique_ptr<Channels> openChannels() {
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SAMPLES_PER_FRAME, BUFFER_FRAMES, nullptr, 0) < 0)
        return nullptr;
    return std::make_unique<MixerChannels>();
}

}  // namespace
}  // namespace host

// Gives the constant external linkage and a plain name, without which dlsym could not find it.
extern "C" const host::SoundModule SOUND_MODULE{host::decodeSound, host::openChannels};
