/*
 * Plays through the door on the left wall: cleaning its keypad, entering 3 1 4 2 and leaving
 * through it, then the same door on a later visit and in the bear hunt.
 */
#include "Support/GameTest.h"

namespace {

using enum ConditionType;
using TheDoor = GameTest;

TEST_F(TheDoor, ToothbrushCleansTheKeypadAndTheOpenDoorEndsTheEscape) {
    player.start({.held = {ItemType::Toothbrush}}).open(Wall::Left, {"door", "input"}).heard();
    player.press({3, 1, 4}).use(ItemType::Toothbrush, "2");
    EXPECT_THAT(player.heard(), Not(Contains(Sound::VANITY_BTN)));
    EXPECT_THAT(player.items(), ElementsAre(ItemType::Toothbrush));

    // Neither the presses on the dirty keypad nor the scrubbing count towards the answer.
    player.tap("4").press({2}).wait(1);
    EXPECT_FALSE(isComplete(DoorSolved));
    EXPECT_FALSE(player.sees("obj"));
    EXPECT_FALSE(player.back().sees("smear"));

    player.tap("input").press({3, 1, 4, 2}).wait(4.4f).tap("open");
    // The scene changes between 4.9 and 5.1 seconds after the tap, with input blocked until then.
    EXPECT_EQ(player.wait(4.9f).scene(), "GameScene");
    EXPECT_TRUE(player.isInputBlocked());
    EXPECT_EQ(player.wait(0.2f).scene(), "ClearScene");
    player.wait(3).restart();
    EXPECT_TRUE(isBearHunt());
}

TEST_F(TheDoor, OnALaterVisitItMustBeOpenedFirstAndInTheHuntItLeadsNowhere) {
    player.start({.complete = {DoorSolved, DoorOpened}}).open(Wall::Left, {"door"});
    EXPECT_FALSE(player.canTap("input"));
    // The first tap merely opens the door; the second one leads out.
    EXPECT_EQ(player.tap("open").wait(6).scene(), "GameScene");
    EXPECT_EQ(player.tap("open").wait(6).scene(), "ClearScene");

    player.start(Save().inBearHunt()).open(Wall::Left, {"door", "open"}).wait(6);
    EXPECT_TRUE(player.sees("open"));
    EXPECT_FALSE(player.canTap("open"));
}

}  // namespace
