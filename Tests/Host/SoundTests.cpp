/*
 * Plays assets through the mixer with SDL's disk audio driver, which writes the output to a file
 * instead of a device, and looks in that file for the bytes of the same assets decoded separately.
 * The audio settings travel through environment variables, so they must be in place before
 * mixer.start(). One test plays nothing and checks the decoded samples themselves.
 */
#include <gmock/gmock.h>

#include <regex>
#include <span>

#include "Host/Desktop/Mixer.h"
#include "Host/Headless/MemoryStorage.h"
#include "Support/LogLines.h"
#include "Support/Process.h"

using namespace host;

namespace {

// The signs promote both values to int, so the lowest sample does not overflow: -32768 yields
// 32768. The span must not be empty, as minmax needs an element.
int peakOf(std::span<const int16_t> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, +high);
}

/// The real mixer, playing into a file.
struct Sound : testing::Test {
    Sound() {
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "2", true);
    }

    Samples decode(const std::string& name) {
        return module->decode(storage.readAsset("res/Sound/" + name).value_or(""));
    }
    bool plays(const Samples& samples) {
        // A match needs the samples to come out unaltered and in order. The file is read anew for
        // each try because the mixer is still adding to it.
        const std::string bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t));
        return eventually([&] { return folder.read("heard").find(bytes) != std::string::npos; });
    }

    LogLines log;
    TempFolder folder;
    MemoryStorage storage;
    const SoundModule* module = loadSoundModule();
    Mixer mixer{storage};
};

}  // namespace

TEST_F(Sound, EveryFileThatTheGamePlaysHoldsSound) {
    const std::string table = MemoryStorage(SOURCE_DIR).readAsset("Classes/Constants/SoundFiles.h").value();
    const std::regex fileName(R"re("([^"]+\.(mp3|m4a))")re");
    const std::set<std::string> names(std::sregex_token_iterator(table.begin(), table.end(), fileName, 1), {});
    // Keeps the loop below from passing merely because the expression matched nothing.
    ASSERT_THAT(names, testing::IsSupersetOf({"bgm_game.mp3", "clap.m4a"}));

    // A loop is exactly its bars; the encoder's padding would be heard as a gap.
    const std::map<std::string, size_t> loopFrames = {
        {"bgm_game.mp3", 3'402'000}, {"bgm_title.mp3", 1'693'440}, {"bgm_game1.mp3", 1'587'600}};
    for (const std::string& name : names) {
        const Samples samples = decode(name);
        ASSERT_FALSE(samples.empty()) << name;
        // The upper bound refuses a sample at either end of the range: peaks of 32767 and 32768
        // both fail.
        EXPECT_THAT(peakOf(samples), testing::AllOf(testing::Gt(2000), testing::Lt(INT16_MAX))) << name;
        if (loopFrames.contains(name)) {
            EXPECT_EQ(samples.size() / SAMPLES_PER_FRAME, loopFrames.at(name)) << name;
        }
    }
}

TEST_F(Sound, MusicLoopsWithoutAGapOrEndsByItself) {
    const Samples once = decode("dial.m4a");
    Samples twice = once;
    // A single stray sample at the seam would break the match.
    twice.insert(twice.end(), once.begin(), once.end());
    mixer.start();
    mixer.playMusic("res/Sound/dial.m4a", true);
    EXPECT_TRUE(plays(twice));
    EXPECT_TRUE(mixer.isMusicPlaying());

    mixer.setSuspended(true);
    EXPECT_TRUE(plays(Samples(SAMPLE_RATE)));
    // Replaces the endless loop, so the last check can pass once this piece runs out.
    mixer.playMusic("res/Sound/bell.mp3", false);
    EXPECT_TRUE(mixer.isMusicPlaying());
    mixer.setSuspended(false);
    EXPECT_TRUE(eventually([&] { return !mixer.isMusicPlaying(); }));
}

TEST_F(Sound, AMutedEffectLeavesARunningOneAloneAndACorruptOneIsNamed) {
    storage.extraAssets["broken.mp3"] = "no sound";
    mixer.playEffect("broken.mp3", 1);
    mixer.playEffect("res/Sound/correct.mp3", 1);
    // At volume 0 this must add nothing, or the output would differ from correct.mp3 alone.
    mixer.playEffect("res/Sound/clap.m4a", 0);
    mixer.start();
    EXPECT_TRUE(plays(decode("correct.mp3")));
    EXPECT_THAT(log.take(), testing::ElementsAre("corrupt sound broken.mp3"));
}

TEST_F(Sound, WithoutADeviceTheGameGoesOnInSilence) {
    setenv("SDL_AUDIODRIVER", "none", true);
    mixer.start();
    mixer.playMusic("res/Sound/stageclear.mp3", false);
    EXPECT_TRUE(eventually([&] { return !mixer.isMusicPlaying(); })) << "the next piece would wait for ever";
    mixer.playMusic("res/Sound/bgm_title.mp3", true);
    // A loop still counts as playing without a device, whereas the single piece above has to end.
    EXPECT_TRUE(mixer.isMusicPlaying());
    EXPECT_THAT(log.take(LogLines::Level::Warning), testing::ElementsAre(testing::HasSubstr("no audio device")));
}
