// The red box and the stick box, and what stands around them.
#include "Support/GameTest.h"

namespace {

using enum ConditionType;
using RightWallBoxes = GameTest;

const Save HUNT = Save().inBearHunt();

TEST_F(RightWallBoxes, EachGivesTheItemOfItsScenarioOnce) {
    // inRoom is the node that is seen in the room until the item is taken, hub leads to the place
    // where the box stands, and taps holds the number of presses for each dial from 1 up. For the
    // cane, 1 0 0 1 1 presses dials 1, 4 and 5 once each.
    const struct {
        Save save;
        std::string inRoom, hub, box;
        std::vector<int> taps;
        ItemType item;
    } cases[] = {
        {{.used = {ItemType::Ring}}, "bow", "right", "obj", {9, 7, 4, 2}, ItemType::Bow},
        {HUNT, "bow", "right", "obj", {3, 8, 1, 6}, ItemType::HuntBow},
        {{}, "cane", "left", "close", {1, 0, 0, 1, 1}, ItemType::Cane},
        {HUNT, "cane", "left", "close", {2, 4, 1, 0, 3}, ItemType::HuntCane},
    };
    for (const auto& [save, inRoom, hub, box, taps, item] : cases) {
        SCOPED_TRACE(int(item));
        EXPECT_TRUE(player.start(save).open(Wall::Right).sees(inRoom));
        EXPECT_TRUE(player.tap(hub).sees(box));
        EXPECT_TRUE(player.tap(box).sees("close"));
        EXPECT_FALSE(player.canTap("open") || player.canTap("item"));

        player.tap("input").dial(taps).take("item");
        // None of the saves holds an item at the start, hence the list must be exactly the one
        // from the box.
        EXPECT_THAT(player.items(), ElementsAre(item));
        EXPECT_FALSE(player.tap("open").sees("close"));
        EXPECT_FALSE(player.back().sees(box));
        // The place of the box still leads inside after its picture has gone.
        EXPECT_FALSE(player.tap(box).tap("open").sees("item"));
        EXPECT_FALSE(player.backToRoom().sees(inRoom));
    }
}

TEST_F(RightWallBoxes, RedBoxShowsTheDigitsAsDialledAndOnceSolvedTheAnswer) {
    const auto digits = [&] { return player.text("1") + player.text("2") + player.text("3") + player.text("4"); };
    for (const Save& save : {Save(), HUNT}) {
        // Ten presses take the second digit past 9 and back to 0, which gives 1093.
        player.start(save).open(Wall::Right, {"right", "obj", "input"}).dial({1, 10, 9, 3}).back();
        EXPECT_EQ(digits(), "1093");
    }
    // Nothing is dialled here; the solved condition alone makes the box show its answer.
    player.start({.complete = {RedBoxSolved}}).open(Wall::Right, {"right", "obj"});
    EXPECT_EQ(digits(), "9742");
    player.start(Save{.complete = {HuntRedBoxSolved}}.inBearHunt()).open(Wall::Right, {"right", "obj"});
    EXPECT_EQ(digits(), "3816");
}

TEST_F(RightWallBoxes, StickBoxShowsDirectionsAndInTheHuntColours) {
    player.start().open(Wall::Right, {"left", "close", "input"}).dial({2, 1}).back();
    EXPECT_EQ(player.node("1").getScale(), Vec2(0.24f, 0.24f));
    // A negative x scale mirrors the picture: after one press it is mirrored, after two it is not.
    EXPECT_EQ(player.node("2").getScale(), Vec2(-0.24f, 0.24f));
    EXPECT_EQ(player.tap("input").node("2").getScale().x, -1);

    player.start(HUNT).open(Wall::Right, {"left", "close", "input"}).dial({5, 4}).back();
    EXPECT_EQ(player.node("1").getColor(), Color(145, 60, 60));
    EXPECT_EQ(player.node("2").getColor(), Color(232, 105, 39));
    EXPECT_EQ(player.node("1").getScale().x, 0.24f);
}

TEST_F(RightWallBoxes, RedBoxDialledTooEarlyOpensByItselfOnceTheRingIsUsed) {
    // The ring is held but not yet used, so the right digits 9742 have no effect for now.
    player.start({.held = {ItemType::Ring}}).open(Wall::Right, {"right", "obj", "input"}).dial({9, 7, 4, 2}).wait(1);
    EXPECT_FALSE(isComplete(RedBoxSolved));

    player.open(Wall::Back, {"animal1", "door", "hand"}).use(ItemType::Ring).settle();
    // No dial is touched on this visit: the digits were kept, and with the ring used the box opens
    // by itself.
    player.open(Wall::Right, {"right", "obj", "input"}).take("item");
    EXPECT_THAT(player.items(), ElementsAre(ItemType::Bow));
}

using BlueScale = GameTest;

TEST_F(BlueScale, LeadsToItsClues) {
    EXPECT_EQ(player.start().open(Wall::Right, {"right", "chocolate"}).topView(), "ChocolateArrow");
    EXPECT_EQ(player.back().tap("clock").topView(), "Scale");
    EXPECT_EQ(player.tap("top").topView(), "ChocolateArrow");

    // Two backs undo the taps on top and clock, ending where the left and right mannequins can be
    // chosen.
    EXPECT_TRUE(player.back().back().tap("left").sees("1"));
    EXPECT_FALSE(player.sees("2"));
    EXPECT_TRUE(player.back().tap("right").sees("2"));
    EXPECT_FALSE(player.sees("1") || player.sees("arrow"));
}

TEST_F(BlueScale, InTheHuntOnlyTheRightMannequinHoldsAnArrow) {
    EXPECT_TRUE(player.start(HUNT).open(Wall::Right, {"right"}).sees("arrow"));
    EXPECT_FALSE(player.sees("escape1") || player.sees("escape2"));
    EXPECT_FALSE(player.tap("left").sees("arrow") || player.sees("1"));

    player.back().tap("right").take("arrow").back();
    EXPECT_THAT(player.items(), ElementsAre(ItemType::HuntBlueScaleArrow));
    // Taking the arrow also removes it from the view outside.
    EXPECT_FALSE(player.sees("arrow"));
}

}  // namespace
