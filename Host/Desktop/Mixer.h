// The desktop's speaker. Loading, decoding and the audio device are a thread's business, so no frame waits for them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

#include "Engine/Platform.h"
#include "Sound/SoundModule.h"

namespace host {

/// From beside the running program. Null, with an error in the log, if it is not there.
const SoundModule* loadSoundModule();

/// Without an audio device it plays on in silence.
class Mixer : public engine::Speaker {
public:
    explicit Mixer(const engine::Storage& storage) : storage(storage) {}

    /// What is asked before this waits for it. Loading the module holds up every other library that is being loaded,
    /// so the window should come first.
    void start();
    /// Holds all sound where it is, as while the window is minimised.
    void setSuspended(bool value);

    void preload(const std::string& path) override;
    void playEffect(const std::string& path, float volume) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override;

private:
    using Job = std::function<void(Channels&)>;
    enum class Music { None, Once, Looping };

    void post(std::deque<Job>& queue, Job job);
    void applyPauses();
    void run(std::stop_token stop);
    const Samples& samplesOf(const std::string& path);

    const engine::Storage& storage;
    Music music = Music::None;
    bool musicPaused = false, suspended = false;

    // The thread's own.
    const SoundModule* module = nullptr;
    std::map<std::string, Samples> sounds;

    std::atomic<int> musicAboutToStart = 0;
    mutable std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_ptr<Channels> channels;
    std::deque<Job> orders, preloads;  ///< preloads are done while there are no orders
    bool silent = false;
    std::jthread thread;
};

}  // namespace host
