// The music and the sound effects, as loud as the player's settings allow.
#pragma once

#include "Common/EngineNames.h"
#include "Constants/SoundFiles.h"

/// A `volume` runs from 0 to 1, and is scaled by the setting.
class SoundManager : public engine::Object {
public:
    using fileName = SoundFiles;

    static constexpr float BGM_TITLE_VOLUME = 0.5f, BGM_GAME_VOLUME = 0.5f, BGM_MINI_GAME_VOLUME = 0.15f,
                           BGM_CLEAR_VOLUME = 1.0f;
    // For music that this room does not play.
    static constexpr float BGM_GAME_VOLUME2 = 0.5f, BGM_MINI_GAME_1_VOLUME = 0.1f, BGM_MINI_GAME_2_VOLUME = 0.1f,
                           ROULETTE = 0.1f;

    static SoundManager* getInstance() { return director().instance<SoundManager>(); }
    bool init() override;

    /// Starts music, unless some is playing. All music loops but that of the ending.
    void play(const std::string& file, float volume);
    /// Fades the music out, and then starts the other, unless yet another has been asked for meanwhile.
    void changeBackGroundMusic(const std::string& file, float volume);
    /// Fades the music out in ten steps, the first of them at once.
    void stopMusic(float seconds = MUSIC_FADE_SECONDS);
    void pauseMusic();
    void resumptionMusci();
    /// The volume last asked for, before the setting is applied.
    float getDefaultBgmVolume() const { return defaultBgmVolume; }

    void soundEffect(const std::string& file, float volume);
    /// Plays even if the view that asked has closed meanwhile.
    void soundEffect(const std::string& file, float volume, float delaySeconds);

private:
    static constexpr float MUSIC_FADE_SECONDS = 1;

    float defaultBgmVolume = 0;
    int musicChanges = 0;
};
