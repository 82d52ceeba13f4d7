// The wedding cake, and the bomb beside it.
#include <cmath>

#include "Support/GameTest.h"

namespace {

using enum ConditionType;

// Opens the hunt's clock and turns its needles by touch. Angles are in degrees, clockwise from
// straight up.
class TheBomb : public GameTest {
protected:
    // The closing heard() empties the list of sounds, so a later call returns those made since the
    // clock opened.
    void openClock() { player.start(Save().inBearHunt()).open(Wall::Right, {"cake", "obj", "clock"}).heard(); }
    float angleOf(const std::string& needle) const { return player.node(needle).getRotation(); }

    /// Grabs the needle near its tip, and lets go where it would point at that angle.
    void turn(const std::string& name, float degrees) {
        const Node& needle = player.node(name);
        const Size size = needle.getContentSize();
        // The tip is converted through the needle itself and the pivot through its parent, so the
        // grab lands on the needle at whatever angle it stands.
        const Vec2 tip = needle.toScreen()(Vec2{size.width / 2, size.height - 30});
        const Vec2 pivot = needle.getParent()->toScreen()(needle.getPosition());
        const float radians = engine::toRadians(degrees);
        // Sine for x and cosine for y make 0 point up and 90 right: at 90 the finger lifts 200 to
        // the right of the pivot.
        player.drag({tip, pivot + Vec2{std::sin(radians), std::cos(radians)} * 200});
    }
};

TEST_F(TheBomb, CutSoundsTheAlarmAndLeavesAnEggUnderTheHen) {
    player.start({.held = {ItemType::Ring, ItemType::Nipper}}).open(Wall::Right, {"cake", "obj"});
    EXPECT_FALSE(player.canTap("clock"));
    EXPECT_TRUE(player.use(ItemType::Ring).wait(2).sees("cable"));
    // This early tap does not count towards the three that bring out the egg after the alarm.
    EXPECT_FALSE(player.tap("bird1").sees("item"));

    player.select(ItemType::Nipper).heard();
    EXPECT_EQ(player.tap("front").wait(1.6f).topView(), "BombClock");
    // At 1.6 + 5.8 = 7.4 s the clock is still in view; at 7.6 s the bomb is back.
    EXPECT_EQ(player.wait(5.8f).topView(), "BombClock");
    EXPECT_EQ(player.wait(0.2f).topView(), "Bomb");
    std::vector<std::string> alarm{Sound::SCISSORS, Sound::CLOCK, Sound::CHICKEN};
    // Nine bells go in before the last entry, giving scissors, clock, nine bells and chicken,
    // twelve sounds in all.
    alarm.insert(alarm.end() - 1, 9, Sound::BELL);
    EXPECT_EQ(player.heard(), alarm);
    EXPECT_FALSE(isComplete(HuntClockSet));
    EXPECT_FALSE(player.sees("cable") || player.sees("bird2") || player.sees("item"));

    EXPECT_FALSE(player.tap("bird1").tap("bird1").sees("item"));
    player.tap("bird1").take("item");
    EXPECT_THAT(player.items(), ElementsAre(ItemType::Ring, ItemType::BombEgg));
    EXPECT_FALSE(player.back().sees("cable"));
}

TEST_F(TheBomb, KillDuringTheCutOrTheAlarmLosesNothing) {
    player.start({.held = {ItemType::Nipper}}).open(Wall::Right, {"cake", "obj"}).use(ItemType::Nipper).wait(1);
    // After a kill one second into the cut, the nipper is still there and cuts again. After one at
    // three seconds, during the alarm, the egg can be had without it.
    player.restart().open(Wall::Right, {"cake", "obj"}).use(ItemType::Nipper).wait(3);
    player.restart().open(Wall::Right, {"cake", "obj", "bird1"}).take("item");
    EXPECT_THAT(player.items(), ElementsAre(ItemType::BombEgg));
}

TEST_F(TheBomb, NeedleSnapsToTheNearestMark) {
    openClock();
    // Marks lie 30 degrees apart and the change comes halfway: 14.5 goes to 0 and 15.5 to 30. From
    // 345.5 the needle ends at 360, not at 0.
    const std::pair<float, float> cases[] = {{14.5f, 0}, {15.5f, 30},   {200, 210},
                                             {275, 270}, {344.5f, 330}, {345.5f, 360}};
    for (const auto& [released, snapped] : cases) {
        turn("short", released);
        EXPECT_EQ(angleOf("short"), snapped) << released;
    }
    EXPECT_EQ(player.heard(), std::vector<std::string>(std::size(cases), Sound::CLOCK));
}

TEST_F(TheBomb, NeedlesThatLieTogetherAreGrabbedOneAtATimeAndStayAsLeft) {
    openClock();
    turn("short", 150);
    turn("long", 180);
    EXPECT_EQ(angleOf("short"), 150);
    turn("short", 180);
    // Both needles lie at 180 now, and the grab must move one of them and leave the other.
    turn("short", 60);
    EXPECT_EQ(angleOf("long"), 180);

    // The small clock leans.
    player.back();
    EXPECT_EQ(angleOf("short"), 60 + 18);
    EXPECT_EQ(angleOf("long"), 180 + 18);
    player.tap("clock");
    EXPECT_EQ(angleOf("short"), 60);
}

TEST_F(TheBomb, ClockSetLikeTheScalesTurnsTheHenIntoAFlower) {
    openClock();
    turn("short", 120);
    turn("long", 240);
    // The right angles on the wrong needles solve nothing, even after a second.
    EXPECT_FALSE(player.wait(1).isInputBlocked());
    turn("short", 240);
    turn("long", 120);
    EXPECT_TRUE(player.wait(0.4f).isInputBlocked());
    EXPECT_EQ(player.wait(2.8f).topView(), "BombClock");

    EXPECT_THAT(player.settle().heard(), Contains(Sound::CHICKEN));
    EXPECT_FALSE(player.sees("bird1") || player.canTap("clock"));
    EXPECT_FALSE(player.back().sees("bird"));
    // The earlier heard() emptied the list, so a chicken here would mean that the change was
    // played again.
    EXPECT_THAT(player.tap("obj").heard(), Not(Contains(Sound::CHICKEN)));
    EXPECT_THAT(player.take("flower").items(), ElementsAre(ItemType::HuntFlower));
}

using TheWeddingCake = GameTest;

TEST_F(TheWeddingCake, GivesItsAppleOnlyAfterTheBlast) {
    EXPECT_FALSE(player.start().open(Wall::Right, {"cake"}).canTap("cake"));

    EXPECT_TRUE(player.start({.complete = {BalloonShot}}).open(Wall::Right, {"cake"}).sees("fruit"));
    EXPECT_FALSE(player.tap("cake").sees("bomb") || player.sees("1"));
    EXPECT_FALSE(player.take("obj").back().sees("fruit"));
    EXPECT_THAT(player.items(), ElementsAre(ItemType::Apple));
}

TEST_F(TheWeddingCake, BoxOfTheHuntGivesItsBearAfterBothScrews) {
    EXPECT_FALSE(player.start(Save().inBearHunt()).open(Wall::Right, {"cake", "cake"}).sees("bomb") ||
                 player.sees("1"));

    player.start(Save{.complete = {HuntBalloonShot}, .held = {ItemType::HuntScrewdriver}}.inBearHunt());
    // Tapping the screw with the screwdriver held but not chosen leaves it in place.
    EXPECT_TRUE(player.open(Wall::Right, {"cake", "cake", "bomb", "1"}).wait(1).sees("1"));
    EXPECT_FALSE(player.use(ItemType::HuntScrewdriver, "2").settle().canTap("bear"));
    EXPECT_TRUE(player.back().sees("1"));
    EXPECT_FALSE(player.sees("2"));

    EXPECT_TRUE(player.tap("bomb").use(ItemType::HuntScrewdriver, "1").settle().canTap("bear"));
    // The screwdriver is gone once both screws are out, and the bear has yet to be taken.
    EXPECT_THAT(player.items(), IsEmpty());
    // The screws are not saved, but the box stays open.
    EXPECT_TRUE(player.restart().open(Wall::Right).sees("bomb/bear"));
    EXPECT_TRUE(player.tap("cake").sees("escape/bear"));
    EXPECT_TRUE(player.tap("cake").sees("open"));
    EXPECT_FALSE(player.sees("1") || player.tap("bomb").sees("1"));
    player.take("bear");
    EXPECT_TRUE(isGot(ItemType::BearAtCakeBox));
    EXPECT_FALSE(player.back().sees("bear"));
}

}  // namespace
