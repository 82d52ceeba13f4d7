// What the sound module offers the program that loads it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

/// Left and right in turn.
using Samples = std::vector<int16_t>;
inline constexpr int SAMPLE_RATE = 44100, SAMPLES_PER_FRAME = 2;

/// The open audio device. Samples must stay where they are for as long as it lives.
class Channels {
public:
    virtual ~Channels() = default;

    virtual void playEffect(const Samples& samples, float volume) = 0;
    virtual void playMusic(const Samples& samples, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void setPaused(bool music, bool effects) = 0;
    /// Until it is stopped or ends.
    virtual bool hasMusic() const = 0;
};

struct SoundModule {
    /// The sound of an .mp3 or .m4a file without the encoder's padding. Empty if it is corrupt.
    Samples (*decode)(const std::string& file);
    /// Null if there is no audio device.
    std::unique_ptr<Channels> (*openChannels)();
};

}  // namespace host
