/*
 * Checks the play screen around the room: turning between walls, the footer's buttons, the stored
 * counters and the number of bears found in the hunt. PlayScreen is the plain fixture, while Bears
 * adds saves with a chosen set of bears and a fixed route to the one at the mouse. Where a test
 * restarts the game, its answers come from the disk and not from memory.
 */
#include "Manager/DataManager.h"
#include "Support/GameTest.h"

namespace {

using enum ItemType;
using PlayScreen = GameTest;

TEST_F(PlayScreen, TurnsThroughFourWallsEitherWayAndShowsOnlyOne) {
    player.start();
    const Node& walls = *player.node("table").getParent()->getParent();
    // Joins the names of all walls that are visible and cover one point of the screen, so two at
    // once would give something like "rightback" and match no expected name.
    const auto inSight = [&] {
        std::string names;
        for (const Node* wall : walls.getChildren()) {
            if (wall->isVisible() && wall->getScreenBox().contains({320, 500})) names += wall->getName();
        }
        return names;
    };
    for (const char* wall : {"right", "back", "left", "front"}) EXPECT_EQ((player.turnRight(), inSight()), wall);
    for (const char* wall : {"left", "back"}) EXPECT_EQ((player.tap("footer/left").settle(), inSight()), wall);
}

TEST_F(PlayScreen, BackReplacesTheArrowsAndStoresTheCounters) {
    player.start();
    EXPECT_FALSE(player.canTap("footer/back"));
    player.tap("table").wait(60);
    EXPECT_FALSE(player.canTap("footer/left"));
    EXPECT_EQ(player.back().topView(), "HomeLayer");
    EXPECT_TRUE(player.canTap("footer/left"));

    player.restart();
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 2);
    // Sixty seconds are the wait above, the other two the steps around it. The two touches are the
    // table and the back button; asking canTap() adds none.
    EXPECT_EQ(DataManager::getInstance()->getTime(), 62);
}

class Bears : public GameTest {
protected:
    /// The witch's visitor has the one that is missing.
    static Save withBears(std::vector<ItemType> bears) {
        bears.push_back(HuntUmbrella);
        return Save{.held = {HuntApple}, .used = bears}.inBearHunt();
    }
    void findBearAtMouse() {
        player.open(Wall::Front, {"board", "board", "open", "open", "witch", "chocolate", "bear"}).wait(0.3f);
    }
    std::string count() const { return dynamic_cast<Sprite&>(player.node("header/label")).getTextureName(); }

    const std::vector<ItemType> eight{BearAtAngel,   BearAtHatGiraffe, BearAtWindow,  BearAtElephant,
                                      BearAtPostBox, BearAtWhiteBear,  BearAtCakeBox, BearAtSeesaw};
};

TEST_F(Bears, AreCountedOnlyInTheHuntAndTheirZoomIsNotTheBars) {
    EXPECT_FALSE(player.start().sees("header/label"));
    EXPECT_TRUE(player.start(withBears({BearAtSeesaw})).sees("header/label"));
    EXPECT_EQ(count(), "number_1.png");

    player.zoom(HuntApple).closeZoom();
    findBearAtMouse();
    EXPECT_EQ(count(), "number_2.png");
    // Finding a bear must leave the bar's own zoom working, so it is opened and closed once more.
    // The bear itself does not join the items in the bar.
    player.zoom(HuntApple).closeZoom();
    EXPECT_FALSE(player.hasOverlay("ItemViewLayer"));
    EXPECT_THAT(player.items(), ElementsAre(HuntApple));
}

TEST_F(Bears, NinthEndsTheGameAlsoIfItIsKilledBeforeTheEnding) {
    player.start(withBears(eight));
    findBearAtMouse();
    // A copy, taken before the ending can save over the nine bears. Put back after the kill, it
    // stands for a game that died between the two.
    const auto savedWithNine = player.disk.saves;
    EXPECT_EQ(player.wait(1).scene(), "ClearScene");

    player.kill();
    player.disk.saves = savedWithNine;
    EXPECT_EQ(player.restart().scene(), "ClearScene");
    EXPECT_FALSE(isGot(BearAtMouse));
}

}  // namespace
