/*
 * Plays three things that visit reaches through the same animal: the hat giraffe that is shot down
 * with the bow, the mouse that leaves a ring for the cheese, and the hand that opens its door for
 * that ring. Each test builds the save it needs, so none relies on another having run. The shot is
 * also killed at one storage step after another, to show that its parts are stored together.
 */
#include "Support/FaultyStorage.h"
#include "Support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

/// In the hunt with the bow in the bar, after loading it with these arrows.
Save armed(std::vector<ConditionType> complete, std::vector<ItemType> used) {
    return Save{.complete = std::move(complete), .held = {HuntLoadedBow}, .used = std::move(used)}.inBearHunt();
}

class TheHatGiraffe : public GameTest {
protected:
    Player& visit(const std::string& thing) { return player.open(Wall::Back, {"animal1", thing}); }
};

TEST_F(TheHatGiraffe, ShotBringsItDownAndOnlyTheLastTargetTakesTheBow) {
    struct Case {
        Save save;
        ConditionType shot;
        std::vector<ItemType> left;
    };
    // The giraffe and the balloon are the two targets. If the balloon is still to be shot, the bow
    // stays in the bar; if it is already done, this shot takes the bow too. The hunt has the same
    // rule with its own items and conditions.
    const Case cases[] = {
        {{.held = {LoadedBow}}, HatGiraffeShot, {LoadedBow}},
        {{.complete = {BalloonShot}, .held = {LoadedBow}}, HatGiraffeShot, {}},
        {armed({}, {HuntFirstArrow}), HuntHatGiraffeShot, {HuntLoadedBow}},
        {armed({HuntBalloonShot}, {BearAtWindow, HuntFirstArrow, HuntBlueScaleArrow, HuntRedScaleArrow}),
         HuntHatGiraffeShot,
         {}},
    };
    for (const auto& [save, shot, left] : cases) {
        player.start(save);
        // Reading the sounds also empties the list, so the later check sees only those of the
        // shot.
        visit("animal").select(save.held.front()).heard();
        EXPECT_EQ(player.tap("front").wait(3.9f).topView(), "HatGiraffeFloating");
        EXPECT_TRUE(player.isInputBlocked());
        EXPECT_TRUE(player.wait(0.7f).sees("animal"));
        EXPECT_THAT(player.heard(), ElementsAre(Sound::CRACKER, Sound::GREATE));
        EXPECT_EQ(player.tap("animal").topView(), "HatGiraffeHead");

        EXPECT_EQ(player.restart().items(), left);
        EXPECT_TRUE(isComplete(shot));
    }
}

TEST_F(TheHatGiraffe, NoKillPartsTheLastShotFromTheLossOfTheBow) {
    FaultyStorage storage;
    player.options.storage = &storage;
    // Each round lets one more storage step succeed before the kill. If the shot took three steps,
    // rounds 0, 1 and 2 would be struck, and round 3 would run through and end the loop. The first
    // round needs its own condition because nothing has struck yet.
    for (int goodSteps = 0; goodSteps == 0 || storage.hasStruck(); ++goodSteps) {
        // The game has to be down while its saves are replaced; the restart then reads the new
        // ones.
        player.kill();
        storage.saves = Save{.complete = {BalloonShot}, .held = {LoadedBow}}.files();
        player.restart();
        visit("animal").use(LoadedBow);
        storage.strikeAfter(goodSteps, FaultyStorage::Fault::Kill);
        player.wait(3.5f).kill();
        storage.mend();
        const bool bowIsGone = player.restart().items().empty();
        // Either both are stored or neither is. A completed shot with the bow still there, or a
        // lost bow without the shot, fails here.
        EXPECT_EQ(bowIsGone, isComplete(HatGiraffeShot)) << "killed at step " << goodSteps;
    }
    // The last round was not struck, so the shot must have gone through. Without this check, a
    // shot that never happened would pass every round.
    EXPECT_TRUE(isComplete(HatGiraffeShot));
    player.kill();  // while its storage is still there
}

TEST_F(TheHatGiraffe, BowWithoutAnArrowDoesNothing) {
    // The second save has a loaded bow in name only: its single arrow was already spent on the
    // balloon.
    for (const Save& save : {Save{.held = {Bow}}, armed({HuntBalloonShot}, {HuntFirstArrow})}) {
        player.start(save);
        EXPECT_FALSE(visit("animal").use(save.held.front()).isInputBlocked());
        EXPECT_EQ(player.wait(5).topView(), "HatGiraffeFloating");
    }
}

TEST_F(TheHatGiraffe, HatHidesTheNipperAndLaterABear) {
    player.start({.complete = {HatGiraffeShot}});
    EXPECT_FALSE(visit("animal").sees("item"));
    EXPECT_FALSE(player.tap("obj").sees("bear"));
    EXPECT_FALSE(player.tap("obj").sees("item"));
    // Every tap on the hat lifts or lowers it. This is the third tap, so the hat is up when the
    // nipper is taken; two more lower it and lift it again, and nothing may be under it then.
    player.tap("obj").take("item").tap("obj").tap("obj");
    EXPECT_FALSE(player.sees("item"));
    EXPECT_THAT(player.items(), ElementsAre(Nipper));

    player.start(Save{.complete = {HuntHatGiraffeShot}}.inBearHunt());
    EXPECT_FALSE(visit("animal").sees("bear"));
    player.tap("obj").take("bear");
    EXPECT_TRUE(isGot(BearAtHatGiraffe));
    EXPECT_FALSE(player.back().tap("animal").tap("obj").sees("bear"));
}

using TheMouse = TheHatGiraffe;

TEST_F(TheMouse, TakesTheCheeseOnlyAfterATurnInTheRoom) {
    player.start({.held = {Cheese}});
    EXPECT_FALSE(visit("cheese").canTap("obj"));
    // The cheese can be put down only below this height: a tap exactly on it leaves the cheese in
    // the bar, and one unit lower places it.
    const float floorTop = ObjectLayer::VIEW_AREA.y + 400;
    EXPECT_THAT(player.select(Cheese).tapAt({100, floorTop}).items(), ElementsAre(Cheese));
    EXPECT_THAT(player.tapAt({100, floorTop - 1}).items(), IsEmpty());

    EXPECT_FALSE(player.tap("obj").sees("item"));
    // Waiting in front of the cheese does not bring the mouse. Only leaving for the room and
    // turning there does, as the steps below show.
    EXPECT_TRUE(visit("cheese").wait(5).sees("cheese"));
    EXPECT_FALSE(isComplete(CheeseTaken));

    player.backToRoom().turnRight();
    EXPECT_TRUE(visit("cheese").sees("mouse") && player.sees("item"));
    EXPECT_FALSE(player.sees("cheese") || player.sees("wish"));
    EXPECT_FALSE(player.tap("obj").take("item").back().sees("item"));
    EXPECT_THAT(player.items(), ElementsAre(Ring));
}

// The first save shows the mouse at its place in the hunt, and the second differs only in the used
// umbrella.
TEST_F(TheMouse, StaysUntilTheUmbrellaOfTheHuntIsUsed) {
    player.start(Save().inBearHunt());
    EXPECT_TRUE(visit("cheese").sees("mouse") && player.canTap("obj"));

    player.start(Save{.used = {HuntUmbrella}}.inBearHunt());
    EXPECT_FALSE(visit("cheese").sees("mouse") || player.canTap("obj") || player.sees("wish"));
    EXPECT_FALSE(player.back().wait(0.7f).sees("open") || player.sees("action_"));
}

using TheHand = TheHatGiraffe;

TEST_F(TheHand, OpensItsDoorForTheRingAndThenForATap) {
    player.start({.held = {Ring, Key}});
    EXPECT_FALSE(visit("door").canTap("open"));
    // The key is tried first and must stay in the bar, so the hand takes nothing but the ring.
    player.tap("hand").use(Key).select(Ring).heard();
    EXPECT_EQ(player.tap("front").tap("open").topView(), "DragonRoom");
    EXPECT_THAT(player.heard(), ElementsAre(Sound::GREATE, Sound::DOOR_OPEN_OLD));
    EXPECT_THAT(player.items(), ElementsAre(Key));

    // On a later visit the door is shut again, but a plain tap now opens it, with a sound of its
    // own and without the ring.
    EXPECT_FALSE(visit("door").wait(3).sees("open"));
    player.heard();
    EXPECT_EQ(player.tap("open").topView(), "HandDoor");
    EXPECT_THAT(player.heard(), ElementsAre(Sound::DOOR_OPEN));
    EXPECT_EQ(player.tap("open").topView(), "DragonRoom");
}

}  // namespace
