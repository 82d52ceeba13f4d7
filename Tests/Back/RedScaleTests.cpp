/*
 * Plays the left corner of the back wall and the oven that stands in it. The corner is checked for
 * its clues and for the arrow it holds only in the hunt; the oven for the conditions that keep it
 * shut, and for the flower inside.
 */
#include "Support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;
using TheRedScale = GameTest;

TEST_F(TheRedScale, CornerHoldsItsCluesAndInTheHuntAnArrow) {
    player.start().open(Wall::Back, {"left"});
    EXPECT_EQ(player.tap("clock").topView(), "RedScale");
    EXPECT_EQ(player.back().tap("obj").topView(), "Chess");
    EXPECT_TRUE(player.back().tap("right").sees("3"));
    EXPECT_TRUE(player.back().tap("left").sees("4"));
    EXPECT_FALSE(player.sees("arrow") || player.sees("obj"));

    EXPECT_TRUE(player.start(Save().inBearHunt()).open(Wall::Back, {"left"}).sees("arrow"));
    // The arrow shows in the corner and in its left view, but not in the right one. Once taken, it
    // must be gone from the corner too.
    EXPECT_FALSE(player.tap("right").sees("arrow"));
    EXPECT_FALSE(player.back().tap("left").take("arrow").back().sees("arrow"));
    EXPECT_THAT(player.items(), Contains(HuntRedScaleArrow));
}

using TheOven = GameTest;

TEST_F(TheOven, NeedsItsFifthDialAndThenGivesTheFlower) {
    player.start({.complete = {WaferDoorSolved}, .held = {Dial, Key}, .used = {Screwdriver}});
    EXPECT_FALSE(player.open(Wall::Back, {"left", "item"}).canTap("open") || player.sees("dials/5"));
    // The numbers are presses for each dial in turn. The last two go to the fifth, which is not
    // there yet, so the oven stays unsolved, and the key does not fit in its place.
    player.tap("input").dial({1, 2, 0, 1, 2}).use(Key, "5").wait(1);
    EXPECT_FALSE(isComplete(OvenSolved) || player.sees("5"));

    // Putting the dial on does not turn it.
    EXPECT_TRUE(player.use(Dial, "5").settle().sees("5/1"));
    // These are the two presses that the missing dial could not take before; the other four have
    // kept their positions.
    player.press({5, 5}).settle().wait(0.1f);
    EXPECT_THAT(player.heard(), Contains(Sound::OPEN_RANGE));
    EXPECT_TRUE(player.tap("open").sees("close"));
    EXPECT_FALSE(player.canTap("item"));

    EXPECT_FALSE(player.tap("open").take("item").tap("open").sees("close"));
    EXPECT_THAT(player.items(), ElementsAre(Key, Flower));
    EXPECT_TRUE(player.back().sees("dials/5"));
    EXPECT_FALSE(player.sees("item"));
    EXPECT_EQ(player.tap("item").topView(), "Range");
}

// The screws are the other half of the gate, which the table of locks tries.
TEST_F(TheOven, StaysShutWhileTheWaferDoorIsLocked) {
    // The dials, the fifth included, are set as in the solution and the screwdriver is used, so
    // the wafer door is all that is missing.
    player.start({.used = {Screwdriver, Dial}}).open(Wall::Back, {"left", "item", "input"});
    player.dial({1, 2, 0, 1, 2}).wait(1);
    EXPECT_FALSE(isComplete(OvenSolved));
}

}  // namespace
