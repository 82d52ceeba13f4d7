/*
 * Checks the timing and volume of music and effects against what the recording speaker was given.
 * Volumes are the product of the requested value and the player's setting in percent. The waits
 * stop just short of a change and then step over it, so they fix its moment.
 */
#include "Manager/DataManager.h"
#include "Manager/Launched.h"
#include "Manager/SoundManager.h"

using Sounds = SoundManager::fileName;

namespace {

class Sound : public Launched {
protected:
    Sound() {
        host->wait(3);
        // Silences the launch music and discards the recorded events, so that the tests see only
        // their own sounds.
        sound()->stopMusic(0);
        host->frame();
        host->takeEvents();
    }
    static SoundManager* sound() { return SoundManager::getInstance(); }
    const host::RecordedSpeaker::Music& music() const { return host->music(); }
};

TEST_F(Sound, MusicFadesInTenStepsAndIsNotReplacedBeforeTheLast) {
    sound()->play(Sounds::BGM_GAME, 0.5f);
    sound()->stopMusic(2.5f);
    host->frame();
    for (int step = 1; step <= 9; ++step) {
        // A fade of 2.5 seconds takes a step every 0.25, the first at once. From 0.5 each step
        // takes off 0.05: 0.45 after the first, 0.05 after the ninth, and the tenth stops the
        // music.
        EXPECT_NEAR(music().volume, 0.5f - 0.05f * float(step), 1e-4) << step;
        // Music asked for during the fade is refused, so the file must still be the old one.
        sound()->play(Sounds::BGM_TITLE, 1);
        EXPECT_EQ(music().file, Sounds::BGM_GAME);
        host->wait(0.25f);
    }
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(sound()->getDefaultBgmVolume(), 1);
}

TEST_F(Sound, OtherMusicStartsAfterASecondAndOnlyTheEndingDoesNotLoop) {
    DataManager::getInstance()->saveBgmVolume(50);
    sound()->play(Sounds::BGM_GAME, 0.5f);
    EXPECT_TRUE(music().loops);
    sound()->changeBackGroundMusic(Sounds::BGM_STAGE_CLEAR, 0.8f);
    host->wait(0.95f);
    EXPECT_FALSE(music().isPlaying());
    host->wait(0.05f);
    EXPECT_EQ(music().file, Sounds::BGM_STAGE_CLEAR);
    // 0.8 at a setting of 50 percent.
    EXPECT_FLOAT_EQ(music().volume, 0.4f);
    EXPECT_FALSE(music().loops);
}

TEST_F(Sound, ADelayedEffectFollowsTheSettingOfItsMoment) {
    sound()->soundEffect(Sounds::BELL, 0.5f, 1);
    host->wait(0.9f);
    EXPECT_THAT(host->takeEvents(), testing::IsEmpty());
    // Changed after the effect was ordered but before it sounds, so 0.5 is halved to 0.25.
    DataManager::getInstance()->saveSeVolume(50);
    host->wait(0.1f);
    EXPECT_THAT(host->takeEvents(), testing::ElementsAre(host::Event{host::Event::Kind::Effect, Sounds::BELL, 0.25f}));
}

}  // namespace
