/*
 * Plays the white bear, who gives something for honey in both scenarios, and the car whose box
 * opens to a row of dials. The trade is interrupted and restarted to see what was stored.
 */
#include "Support/GameTest.h"

namespace {

using enum ItemType;
using TheWhiteBear = GameTest;

TEST_F(TheWhiteBear, TradesForHoneyInOneStep) {
    const std::pair<Save, ItemType> cases[] = {{{.held = {Honey}}, Dough},
                                               {Save{.held = {HuntHoney}}.inBearHunt(), BearAtWhiteBear}};
    for (const auto& [save, reward] : cases) {
        const ItemType honey = save.held.front();
        EXPECT_FALSE(player.start(save).open(Wall::Back, {"bear", "pot"}).wait(1).sees("pot"));
        EXPECT_EQ(player.sees("bear"), isBearHunt());

        // Stopped 1.4 seconds into the trade, the game still has the honey and no reward. The next
        // pass finishes it.
        player.use(honey, "pot").wait(1.4f).host().background();
        EXPECT_THAT(player.restart().items(), ElementsAre(honey));

        player.open(Wall::Back, {"bear"}).use(honey, "pot").closeZoom().restart().open(Wall::Back, {"bear"});
        EXPECT_TRUE(isUsed(honey) && isGot(reward));
        EXPECT_TRUE(player.wait(0.3f).sees("pot"));
        EXPECT_FALSE(player.sees("bear") || player.sees("action_"));
    }
}

TEST_F(TheWhiteBear, CarCarriesTheWheelAndTheBoxWithTheRod) {
    EXPECT_EQ(player.start().open(Wall::Back, {"bear", "obj"}).topView(), "Wheel");
    EXPECT_FALSE(player.back().tap("car").canTap("open"));
    // Presses move a dial on from position 1, so 2, 0 and 1 presses give 3, 1 and 2. Reopening the
    // view must keep them, and the second list then adds only the presses still missing.
    player.tap("input").dial({2, 0, 1, 0, 0, 0}).back().tap("input");
    EXPECT_TRUE(player.sees("1/3") && player.sees("2/1") && player.sees("3/2"));
    EXPECT_FALSE(player.sees("1/1"));

    player.dial({0, 0, 0, 1, 2, 0}).take("item");
    EXPECT_THAT(player.items(), ElementsAre(Rod));
}

}  // namespace
