/*
 * Follows the flamingo's two leaks: glue plugs the left one, the flower the right one, and the
 * water drawn each second shows where it escapes.
 */
#include "Support/GameTest.h"

namespace {

using TheFlamingo = GameTest;

TEST_F(TheFlamingo, GlueMendsTheHeartAndPlugsTheLeftLeak) {
    player.start({.held = {ItemType::Glue}}).open(Wall::Left, {"animal1", "heart", "front"});
    EXPECT_EQ(player.wait(2).topView(), "BrokenHeart");
    EXPECT_EQ(player.use(ItemType::Glue).settle().topView(), "Flamingo");
    EXPECT_THAT(player.items(), IsEmpty());
    EXPECT_FALSE(player.canTap("heart"));
    // Node "1" is the leak that the glue has closed; "2" still runs.
    EXPECT_TRUE(!player.sees("1") && player.sees("2"));
}

TEST_F(TheFlamingo, WaterGetsThroughOnlyWithBothLeaksPlugged) {
    using enum ItemType;
    struct Case {
        Save save;
        std::string water;  ///< what shows in the middle of each second from the fifth, until the input returns
    };
    const Case cases[] = {
        {{.held = {Umbrella}}, "L L LR LR R R "},
        {{.held = {Umbrella}, .used = {Glue}}, "R R R R "},
        {{.held = {Umbrella}, .used = {Flower}}, "L L L L "},
        {{.held = {Umbrella}, .used = {Glue, Flower}}, "= = = = "},
        {Save{.held = {HuntUmbrella}}.inBearHunt(), "= = = = "},
    };
    for (const auto& [save, expected] : cases) {
        // Waiting 4.5 seconds puts the first sample in the middle of the fifth second, and steps
        // of one second keep the later ones centred.
        player.start(save).open(Wall::Left, {"animal1", "lever"}).use(save.held[0]).wait(4.5f);
        std::string water;
        // The loop runs until input returns, so the length of the string checks the duration too:
        // six groups mean samples from 4.5 to 9.5 seconds.
        for (; player.isInputBlocked(); player.wait(1)) {
            for (auto [node, mark] : {std::pair{"left", 'L'}, {"right", 'R'}, {"image", '='}}) {
                if (player.sees(node)) water += mark;
            }
            water += ' ';
        }
        EXPECT_EQ(water, expected);
        // The umbrella is used up only if the water gets through, which '=' marks.
        EXPECT_EQ(isUsed(save.held[0]), expected[0] == '=') << expected;
    }
}

}  // namespace
