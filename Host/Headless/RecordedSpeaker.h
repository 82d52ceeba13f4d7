// A speaker that makes no sound and notes down what it is given.
#pragma once

#include "Event.h"

namespace host {

class RecordedSpeaker : public engine::Speaker {
public:
    struct Music {
        std::string file;  ///< the bare name; empty once it has been stopped or has ended
        float volume = 1;
        bool loops = false, paused = false;

        bool isPlaying() const { return !file.empty() && !paused; }
    };

    RecordedSpeaker(const engine::Storage& storage, std::vector<Event>& events) : storage(storage), events(events) {}

    const Music& music() const { return current; }
    /// Bare names, in the order asked.
    const std::vector<std::string>& preloaded() const { return preloads; }
    /// Music that does not loop ends when its length has passed.
    void advance(float seconds);

    void preload(const std::string& path) override;
    void playEffect(const std::string& path, float volume) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { current.file.clear(); }
    void setMusicPaused(bool paused) override { current.paused = paused; }
    void setMusicVolume(float volume) override { current.volume = volume; }
    bool isMusicPlaying() const override { return current.isPlaying(); }

private:
    const engine::Storage& storage;
    std::vector<Event>& events;
    std::vector<std::string> preloads;
    Music current;
    float secondsLeft = 0;
};

}  // namespace host
