// The whole game from an empty save folder.
#include <sys/wait.h>
#include <unistd.h>

#include "Scene/BonusListLayer.h"
#include "Support/GameTest.h"
#include "Support/TempFolder.h"
#include "Support/Walkthrough.h"

namespace {

void expectAFreshHunt(const Player& player) {
    EXPECT_EQ(BonusListLayer::getGingerCount(), 0);
    EXPECT_THAT(player.items(), ElementsAre(ItemType::HuntApple, ItemType::HuntFirstArrow, ItemType::HuntScrewdriver));
    EXPECT_EQ(&hintedStep(), &huntSteps().front());
}

class Playthrough : public GameTest, public testing::WithParamInterface<Language> {
protected:
    /// Asks for a hint before each step, as the most timid of players would.
    void play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            EXPECT_EQ(hintedStep().name, step.name);
            player.tap("header/menu").tap("hint").settle();
            ASSERT_TRUE(player.hasOverlay("HintViewLayer"));
            player.tap("close").settle().tap("close");
            EXPECT_EQ(hintedStep().name, step.name);
            step.play(player);
        }
        ASSERT_EQ(player.scene(), "ClearScene");
        playOnAfterEnding(player);
    }
};

TEST_P(Playthrough, FollowsTheHintsToBothEndingsAndAFreshHunt) {
    player.options.language = GetParam();
    // Pictures and texts are loaded when they are first seen.
    player.meanwhile = [frames = 0]() mutable {
        if (++frames % 10 == 0) director().paint();
    };
    startNewGame(player.launch());
    ASSERT_NO_FATAL_FAILURE(play(escapeSteps()));
    for (int round = 0; round < 2; ++round) {
        expectAFreshHunt(player);
        ASSERT_NO_FATAL_FAILURE(play(huntSteps()));
    }
    EXPECT_THAT(logged.take(LogLines::Level::Warning), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Playthrough, testing::Values(Language::English, Language::Japanese, Language::Korean),
                         [](const auto& row) { return engine::codeOf(row.param); });

using SecondEscape = GameTest;

// The steps count their taps from untouched controls, so they fail at any lock or screw that was not put back.
TEST_F(SecondEscape, ARestartFromTheMenuPutsEveryLockBack) {
    playOnAfterEnding(finishScenario(player.start()));
    player.tap("header/menu").tap("retry").tap("Yes").tap("load").tap("skip").settle();
    ASSERT_FALSE(isBearHunt());
    for (const Step& step : escapeSteps()) ASSERT_NO_THROW(step.play(player)) << step.name;
}

/// Runs `act` in a new process on a real save folder. The process then ends without a word to the game.
bool inNewProcess(const TempFolder& saves, const std::function<void(Player&)>& act) {
    const pid_t child = fork();
    if (child == 0) {
        host::DiskStorage disk(host::builtAssets(), saves.path());
        Player player;
        player.options.storage = &disk;
        {
            const LogLines logged;
            EXPECT_NO_THROW(act(player));
        }
        _exit(testing::Test::HasFailure());
    }
    int status = -1;
    return waitpid(child, &status, 0) == child && status == 0;
}

TEST(PlaythroughWithRestarts, EveryStepIsPlayedByAProcessOfItsOwn) {
    const TempFolder saves;
    ASSERT_TRUE(inNewProcess(saves, [](Player& player) { startNewGame(player.launch()); }));
    for (const auto& steps : {escapeSteps(), huntSteps()}) {
        for (const Step& step : steps) {
            const auto playStep = [&](Player& player) {
                EXPECT_FALSE((player.restart(), step.goal.isReached()));
                step.play(player);
            };
            ASSERT_TRUE(inNewProcess(saves, playStep)) << step.name;
        }
        EXPECT_TRUE(inNewProcess(saves, [](Player& player) { expectAFreshHunt(player.restart()); }));
    }
}

}  // namespace
