/*
 * Plays effects and music through the director's Audio and checks what reaches the host and the
 * log, covering volumes and missing files.
 */
#include "Engine/Audio.h"
#include "Stage.h"

namespace engine {
namespace {

using Sounds = Stage;
using host::Event;

TEST_F(Sounds, AnEffectKeepsTheVolumeItStartedWithAndLeavesTheMusicAlone) {
    std::filesystem::copy(SOURCE_DIR "/Assets/Sound/bell.mp3", assets.path());
    Audio& audio = director().audio();
    audio.setMusicVolume(0.5f);
    audio.playMusic("bell.mp3", true);
    // Drops what starting the music reported, so that the list below holds the two effects alone.
    host->takeEvents();

    // 7.0 is above the range and arrives as 1; 0.2 passes unchanged and leaves the first effect at
    // 1.
    for (const float volume : {7.0f, 0.2f}) {
        audio.setEffectsVolume(volume);
        audio.playEffect("bell.mp3");
    }
    EXPECT_THAT(host->takeEvents(), testing::ElementsAre(Event{Event::Kind::Effect, "bell.mp3", 1},
                                                         Event{Event::Kind::Effect, "bell.mp3", 0.2f}));
    EXPECT_EQ(host->music().volume, 0.5f);
}

TEST_F(Sounds, AMissingOneIsReportedByName) {
    director().audio().playEffect("click.mp3");
    director().audio().playMusic("waltz.mp3", true);
    EXPECT_THAT(log.take(), testing::ElementsAre("missing sound click.mp3", "missing sound waltz.mp3"));
    EXPECT_FALSE(director().audio().isMusicPlaying());
}

}  // namespace
}  // namespace engine
