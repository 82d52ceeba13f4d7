/*
 * Plays music and effects through the director's audio, scaling each volume by the player's
 * setting. Changing the music is a fade, followed by a delayed start. All delays wait on the
 * current scene, so they end with it.
 */
#include "Manager/SoundManager.h"

#include "Constants/Constants.h"
#include "Engine/Audio.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"

namespace {

constexpr int FADE_STEPS = 10;

engine::Audio& audio() { return director().audio(); }

// A volume of 0.5 at a setting of 80 gives 0.5 * 80 / 100 = 0.4.
float scaled(float volume, int setting) { return volume * float(setting) / DataManager::FULL_VOLUME; }

}  // namespace

bool SoundManager::init() {
    // By their full paths, because the launch has not added the search folders yet.
    for (const std::string file : {fileName::BGM_STAGE_CLEAR, fileName::BGM_GAME, fileName::BGM_TITLE}) {
        audio().preloadMusic(Constants::SearchPath::SOUNDS + ('/' + file));
    }
    return true;
}

void SoundManager::play(const std::string& file, float volume) {
    defaultBgmVolume = volume;
    const int setting = DataManager::getInstance()->getBgmVolume();
    // The volume asked for has been noted above even if nothing is started here.
    if (audio().isMusicPlaying()) return;
    audio().setMusicVolume(scaled(volume, setting));
    audio().preloadMusic(file);
    audio().playMusic(file, file != fileName::BGM_STAGE_CLEAR);
}

void SoundManager::changeBackGroundMusic(const std::string& file, float volume) {
    stopMusic();
    defaultBgmVolume = volume;
    // The step keeps the number of its own request. If a second change comes within the second,
    // the counter has moved from 1 to 2, and the first step does nothing.
    SceneManager::getInstance()->runAfter(MUSIC_FADE_SECONDS, [=, this, change = ++musicChanges] {
        if (change == musicChanges) play(file, volume);
    });
}

void SoundManager::stopMusic(float seconds) {
    // Taken once, so that the steps are equal: from 0.5 each takes 0.05. Over one second they fall
    // at 0, 0.1 and so on to 0.9, where the music stops, just before `changeBackGroundMusic` calls
    // `play`, which would refuse while music is playing.
    const float drop = audio().getMusicVolume() / FADE_STEPS;
    for (int step = 0; step < FADE_STEPS; ++step) {
        SceneManager::getInstance()->runAfter(seconds * float(step) / FADE_STEPS, [=] {
            audio().setMusicVolume(audio().getMusicVolume() - drop);
            Log::debug("%f", audio().getMusicVolume());
            if (step == FADE_STEPS - 1) audio().stopMusic();
        });
    }
}

void SoundManager::pauseMusic() { audio().pauseMusic(); }

void SoundManager::resumptionMusci() { audio().resumeMusic(); }

void SoundManager::soundEffect(const std::string& file, float volume) {
    audio().setEffectsVolume(scaled(volume, DataManager::getInstance()->getSeVolume()));
    audio().playEffect(file);
}

void SoundManager::soundEffect(const std::string& file, float volume, float delaySeconds) {
    // The player's setting is read when the sound plays, not when it is asked for.
    SceneManager::getInstance()->runAfter(delaySeconds, [=, this] { soundEffect(file, volume); });
}
