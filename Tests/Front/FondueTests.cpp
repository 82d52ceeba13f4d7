/*
 * Plays the outlet and the cake on the front wall through the test player, in the normal game and
 * in the hunt. Both tries at the plug, before and after the code, use the same drag, so what
 * differs between them is the state of the cover. The checks read what can be seen, tapped or
 * held.
 */
#include "Support/GameTest.h"

namespace {

using enum ConditionType;

// The drag waits for the screen to settle before it asks where the plug is; a point read during a
// movement would be out of date when the finger goes down.
class Outlet : public GameTest {
protected:
    /// The plug rides above the finger, so this is well below the socket on the screen.
    void dragPlugToSocket() { player.settle().drag({*player.pointOn(&player.node("concent")), {266, 610}}); }
};

TEST_F(Outlet, PlugConnectsOnlyAfterTheCodeAndFreesTheUmbrella) {
    player.start().open(Wall::Front, {"chocolate"});
    EXPECT_FALSE(player.sees("item"));
    EXPECT_FALSE(player.tap("cake").sees("obj"));

    player.back().tap("concent");
    dragPlugToSocket();
    EXPECT_FALSE(isComplete(CablePluggedIn));
    // A refused drop puts the plug at this place instead of leaving it where the finger let go.
    EXPECT_EQ(player.node("concent").getPosition(), Vec2(350, 250));

    player.tap("open").dial({1, 2, 0, 1}).settle();
    EXPECT_TRUE(player.sees("open"));
    // Once the code is right the cover stays in view but no longer reacts.
    EXPECT_FALSE(player.canTap("open"));
    EXPECT_TRUE(player.sees("open/arrow"));
    dragPlugToSocket();
    EXPECT_TRUE(player.settle().sees("chocolate"));
    EXPECT_FALSE(player.sees("concent"));
    EXPECT_FALSE(player.sees("open/arrow"));

    player.back().take("item");
    EXPECT_THAT(player.items(), ElementsAre(ItemType::Umbrella));
    EXPECT_TRUE(player.tap("cake").sees("obj"));
}

TEST_F(Outlet, CakeInFrontOfTheDoorLeadsToTheFondueTable) {
    EXPECT_EQ(player.start().open(Wall::Front).settle().tapAt({140, 306}).settle().topView(), "Fondue");
}

TEST_F(Outlet, OnlyInTheHuntATapHardensTheChocolateAroundAnUmbrella) {
    player.start({.complete = {OutletSolved, CablePluggedIn}}).open(Wall::Front, {"chocolate", "concent", "front"});
    // Opening the outlet with the plug already in must not count towards the hunt in a normal
    // game.
    EXPECT_FALSE(isComplete(HuntOutletTapped));

    player.start(Save().inBearHunt()).open(Wall::Front, {"chocolate"});
    EXPECT_FALSE(player.canTap("escape"));
    // The chocolate cannot be tapped until the outlet's front has been, so the order of these taps
    // matters.
    player.tap("concent").tap("front").back().tap("escape").take("obj").back();
    EXPECT_THAT(player.items(), ElementsAre(ItemType::HuntUmbrella));
    EXPECT_FALSE(player.sees("item2"));
}

}  // namespace
