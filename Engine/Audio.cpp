/*
 * Plays music and effects by handing the speaker a path found among the assets. When no asset has
 * that name, the search logs an error and the request ends there. The music volume goes to the
 * speaker at once, while the effects volume waits here and accompanies each new effect.
 */
#include "Audio.h"

#include <algorithm>

#include "Files.h"
#include "Platform.h"

namespace engine {

void Audio::preloadMusic(const std::string& name) {
    if (const auto path = files.require("sound", name)) speaker.preload(*path);
}

void Audio::playMusic(const std::string& name, bool loop) {
    if (const auto path = files.require("sound", name)) speaker.playMusic(*path, loop);
}

void Audio::stopMusic() { speaker.stopMusic(); }

void Audio::pauseMusic() { speaker.setMusicPaused(true); }

void Audio::resumeMusic() { speaker.setMusicPaused(false); }

bool Audio::isMusicPlaying() const { return speaker.isMusicPlaying(); }

void Audio::setMusicVolume(float volume) {
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    speaker.setMusicVolume(musicVolume);
}

void Audio::setEffectsVolume(float volume) { effectsVolume = std::clamp(volume, 0.0f, 1.0f); }

void Audio::playEffect(const std::string& name) {
    if (const auto path = files.require("sound", name)) speaker.playEffect(*path, effectsVolume);
}

}  // namespace engine
