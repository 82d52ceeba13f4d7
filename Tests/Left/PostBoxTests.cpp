/*
 * Covers the post box and what surrounds it: the letter, the clues, the balloon, the window and
 * the seesaw, in the first scenario and in the bear hunt. The player enters through the "post"
 * view and acts by taps, codes and items. Timed scenes are checked just before and just after
 * their end, so the waits are part of what is asserted. Restarts separate what was saved from what
 * was only shown.
 */
#include "Support/GameTest.h"

namespace {

using enum ConditionType;
using ThePostBox = GameTest;

TEST_F(ThePostBox, OpensOnALetterWhosePagesTurnRoundToTheCover) {
    player.start().open(Wall::Left, {"post", "post"}).press({2, 2, 1, 1, 2, 1}).wait(2.5f);
    EXPECT_EQ(player.tap("post").topView(), "PostLetter");
    EXPECT_FALSE(player.sees("bear"));
    std::string pages;
    // Seven taps for five pages: the sixth shows no page and adds only a space, which makes the
    // double space below, and the seventh is back at page 1. Two pages visible at once would show
    // up as "12".
    for (int turn = 0; turn < 7; ++turn) {
        player.tap("front");
        for (const char* page : {"1", "2", "3", "4", "5"}) pages += player.sees(page) ? page : "";
        pages += ' ';
    }
    EXPECT_EQ(pages, "1 2 3 4 5  1 ");
}

TEST_F(ThePostBox, InTheHuntItIsLockedAgainWithABearInside) {
    player.start(Save().inBearHunt()).open(Wall::Left, {"post", "post"}).dial({4, 0, 4}).wait(2.5f);
    EXPECT_TRUE(player.sees("postbear") && !player.sees("escape"));
    // Taking the bear closes the letter by itself, hence PostView on top without a back().
    EXPECT_EQ(player.tap("post").take("bear").topView(), "PostView");
    EXPECT_TRUE(isGot(ItemType::BearAtPostBox));
    EXPECT_FALSE(player.sees("postbear"));
    EXPECT_FALSE(player.tap("post").sees("bear"));
}

TEST_F(ThePostBox, CluesAroundItAreInReachAndTheSweetsOnceSwept) {
    player.start({.held = {ItemType::Broom}}).open(Wall::Left, {"post"});
    EXPECT_EQ(player.tap("cup").topView(), "TeaCup");
    EXPECT_EQ(player.back().tap("left").topView(), "SeesawTnt");
    // The same tap opens a different view before and after the sweeping: Candies first, CandiesStr
    // once the broom has been used.
    EXPECT_EQ(player.back().tap("candy").tap("obj").topView(), "Candies");
    EXPECT_EQ(player.use(ItemType::Broom, "obj").tap("obj").topView(), "CandiesStr");
    EXPECT_TRUE(player.back().back().sees("candy"));
}

TEST_F(ThePostBox, BalloonIsOutOfReachUntilTheWindowHasLetItIn) {
    player.start({.held = {ItemType::LoadedBow}}).open(Wall::Left, {"post"});
    // The loaded bow is in hand, so it is not for want of it that these cannot be tapped.
    for (const char* thing : {"chocolate", "bear", "open", "right"}) EXPECT_FALSE(player.canTap(thing)) << thing;

    // The tile game is won but the window not yet opened, so entering plays the arrival. Input is
    // still blocked after 8.8 seconds, and by 9.1 the view has gone back to HomeLayer.
    player.start({.complete = {TileGameWon}}).open(Wall::Left, {"post"}).wait(8.8f);
    EXPECT_TRUE(player.isInputBlocked());
    // Where the balloon ends its flight must be exactly where a later visit puts it, or it would
    // jump between the two.
    const Rect arrival = player.node("chocolate").getScreenBox();
    EXPECT_EQ(player.wait(0.3f).topView(), "HomeLayer");

    EXPECT_EQ(player.tap("post").node("chocolate").getScreenBox(), arrival);
    EXPECT_EQ(player.tap("chocolate").topView(), "ChocolateManBalloon");
}

// Builds a hunt save with the bow in hand and its three arrows added to the given bears. How many
// arrows are left then depends on the shots in the save.
Save huntWithBow(std::vector<ConditionType> complete, std::vector<ItemType> bears = {}) {
    using enum ItemType;
    bears.insert(bears.end(), {HuntFirstArrow, HuntBlueScaleArrow, HuntRedScaleArrow});
    return Save{complete, {HuntLoadedBow}, bears}.inBearHunt();
}

TEST_F(ThePostBox, ShootingTheBalloonSpringsTheSeesawAndSpendsTheLastArrow) {
    struct Case {
        Save save;
        const char* rider;
        bool keepsBow;
    };
    // The first bow has two arrows and the hunt's has three. With the giraffe shot, the first bow
    // is down to one, so the balloon takes it and the bow goes. In the hunt two would remain,
    // unless the bear at the window has been shot too.
    const Case cases[] = {
        {{{WindowOpened}, {ItemType::LoadedBow}}, "chocolate", true},
        {{{WindowOpened, HatGiraffeShot}, {ItemType::LoadedBow}}, "chocolate", false},
        {huntWithBow({HuntHatGiraffeShot}), "bear", true},
        {huntWithBow({HuntHatGiraffeShot}, {ItemType::BearAtWindow}), "bear", false},
    };
    for (const auto& [save, rider, keepsBow] : cases) {
        // The closing heard() drops earlier sounds, so that the exact list below starts with the
        // shot.
        player.start(save).open(Wall::Left, {"post", rider, "front"}).select(save.held[0]).heard();
        EXPECT_EQ(player.tap("front").wait(11.3f).topView(), "ActionLayer");
        EXPECT_TRUE(player.isInputBlocked());
        EXPECT_EQ(player.wait(0.4f).topView(), "PostView");
        EXPECT_THAT(player.heard(),
                    ElementsAre(Sound::CRACKER, Sound::FALLING, Sound::DHUKUSHI, Sound::JUMP, Sound::BOMB2));
        EXPECT_FALSE(player.canTap(rider) || player.canTap("left"));

        // The bool counts as a size: one item if the bow is kept, none if it is spent.
        EXPECT_EQ(player.restart().items().size(), keepsBow);
        EXPECT_EQ(player.open(Wall::Left, {"post", "right"}).sees("bear"), isBearHunt());
        EXPECT_EQ(player.sees("postman"), !isBearHunt());
    }
}

TEST_F(ThePostBox, BearsAtTheWindowAndOnTheSeesawCloseTheirViews) {
    // Giraffe and balloon have cost two of the three arrows, so the shot at the window bear is the
    // last and leaves the hands empty.
    player.start(huntWithBow({HuntHatGiraffeShot, HuntBalloonShot})).open(Wall::Left, {"post", "open"});
    EXPECT_EQ(player.use(ItemType::HuntLoadedBow, "bear").closeZoom().topView(), "PostView");
    EXPECT_FALSE(player.canTap("open") || player.sees("balloon"));
    EXPECT_THAT(player.items(), IsEmpty());

    EXPECT_EQ(player.tap("right").take("bear").topView(), "PostView");
    EXPECT_FALSE(player.sees("rightbear"));
    player.restart();
    EXPECT_TRUE(isGot(ItemType::BearAtWindow) && isGot(ItemType::BearAtSeesaw));
}

TEST_F(ThePostBox, ANinthBearEndsTheHuntWhileItsViewCloses) {
    std::vector<ItemType> others;
    // Relies on the ids of the bears being consecutive. The window bear is then taken out, so that
    // the shot below wins the only one still to be found.
    for (int id = int(ItemType::BearAtAngel); id <= int(ItemType::BearAtSeesaw); ++id) others.push_back(ItemType(id));
    std::erase(others, ItemType::BearAtWindow);
    player.start(huntWithBow({HuntHatGiraffeShot, HuntBalloonShot}, others)).open(Wall::Left, {"post", "open"});
    EXPECT_EQ(player.use(ItemType::HuntLoadedBow, "bear").wait(8).scene(), "ClearScene");
}

}  // namespace
