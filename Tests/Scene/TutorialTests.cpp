/*
 * Plays the tutorial that lies over a new game, by turning its pages, skipping it, restarting
 * under it and changing the language. The tests that get to its end share one check, which waits
 * for the layer to go and then proves that the room takes input again. The tutorial comes only
 * once per save, so a test that needs it again has to clear the disk first.
 */
#include "Support/GameTest.h"

namespace {

// In the order of showing, which is not that of the picture numbers: the second page,
// "press_hold", is tutorial_3-1.png in English.
constexpr const char* PAGES[] = {"tap", "press_hold", "swipe", "music", "memo", "hint"};
constexpr Vec2 ON_THE_PAGE{320, 600};

class Tutorial : public GameTest {
protected:
    void expectItGoneAndTheGameReady() {
        player
            .waitUntil(
                "the tutorial to go", [this] { return !player.hasOverlay("TutorialLayer"); }, 2)
            .settle();
        EXPECT_TRUE(player.canTap("menu"));
        // A drag inwards from the right edge opens the memo pad, which the tutorial prevents while
        // it is up.
        EXPECT_TRUE(player.drag({{630, 600}, {500, 600}}).hasOverlay("MemoLayer"));
    }
};

TEST_F(Tutorial, EachTapTurnsOnePageOnceItIsFullyShown) {
    player.restart();
    for (const char* page : PAGES) {
        SCOPED_TRACE(page);
        player.waitUntil(page, [&] { return player.sees(page); });
        // A tap on a page that is still fading in must do nothing, or the check below would find
        // the next page.
        if (player.node(page).getOpacity() < 255) player.tapAt(ON_THE_PAGE);
        player.wait(3);
        for (const char* other : PAGES) EXPECT_EQ(player.sees(other), other == page) << other;
        EXPECT_FALSE(player.sees("menu"));
        // The second tap falls into the turn that the first began. If it counted, a page would be
        // passed over and the next round would wait for it in vain.
        player.tapAt(ON_THE_PAGE).wait(0.5f).tapAt(ON_THE_PAGE);
    }
    EXPECT_EQ(player.topView(), "HomeLayer");
    expectItGoneAndTheGameReady();
}

TEST_F(Tutorial, KeepsTheMemoPadAwayAndCanBeSkippedInTheMiddleOfATurn) {
    player.restart().drag({{630, 600}, {500, 600}});
    EXPECT_FALSE(player.hasOverlay("MemoLayer"));
    player.tapAt(ON_THE_PAGE).wait(0.8f).tap("skip");
    expectItGoneAndTheGameReady();
}

TEST_F(Tutorial, ComesOnlyOnceEvenIfTheGameIsKilledOnItsFirstPage) {
    EXPECT_TRUE(player.restart().hasOverlay("TutorialLayer"));
    EXPECT_FALSE(player.restart().hasOverlay("TutorialLayer"));
    expectItGoneAndTheGameReady();
}

TEST_F(Tutorial, ShowsThePagesOfThePlayersLanguage) {
    const auto picturesIn = [this](Language language) {
        player.options.language = language;
        // The game is killed before the saves are cleared, so that it cannot write to the emptied
        // disk.
        player.kill();
        player.disk.saves.clear();
        player.restart();
        std::vector<std::string> files;
        for (const char* page : PAGES) files.push_back(dynamic_cast<Sprite&>(player.node(page)).getTextureName());
        return files;
    };
    EXPECT_THAT(picturesIn(Language::English), ElementsAre("tutorial_1-1.png", "tutorial_3-1.png", "tutorial_2-1.png",
                                                           "tutorial_5-1.png", "tutorial_6-1.png", "tutorial_4-1.png"));
    EXPECT_THAT(picturesIn(Language::Korean), testing::Each(testing::StartsWith("tutorial_kor_")));
    EXPECT_THAT(picturesIn(Language::Japanese), testing::Each(Not(testing::StartsWith("tutorial_"))));
}

}  // namespace
