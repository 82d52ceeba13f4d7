// One piece of music and any number of effects, by bare file name. Volumes run from 0 to 1.
#pragma once

#include <string>

namespace engine {

class Files;
class Speaker;

class Audio {
public:
    Audio(Speaker& speaker, Files& files) : speaker(speaker), files(files) {}

    void preloadMusic(const std::string& name);
    void playMusic(const std::string& name, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);
    float getMusicVolume() const { return musicVolume; }

    /// Applies to the effects started afterwards, so a quiet click does not duck a running jingle.
    void setEffectsVolume(float volume);
    void playEffect(const std::string& name);

private:
    Speaker& speaker;
    Files& files;
    float musicVolume = 1, effectsVolume = 1;
};

}  // namespace engine
