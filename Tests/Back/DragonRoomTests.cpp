/*
 * Plays the dragon's room: its clues in both scenarios, the suitcase that the key opens, and the
 * trade of a stone for an egg. Each test starts from a save and walks in with enter. Restarts in
 * the middle of an animation show what had been stored by then.
 */
#include "Support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

class TheDragonRoom : public GameTest {
protected:
    Player& enter() { return player.open(Wall::Back, {"animal1", "door", "open", "open"}); }

    // The ring is what opens the hand's door, so a save with that door open lists it as used.
    static Save holding(ItemType item) { return {.complete = {HandDoorOpened}, .held = {item}, .used = {Ring}}; }
};

TEST_F(TheDragonRoom, HoldsTheRedBoxsClueOfEachScenario) {
    player.start(holding(Key));
    EXPECT_FALSE(enter().sees("escape1") || player.sees("escape2"));
    EXPECT_TRUE(player.tap("left").sees("6") && player.sees("obj"));
    EXPECT_TRUE(player.back().tap("right").sees("5") && player.sees("obj"));

    player.start(Save().inBearHunt());
    EXPECT_TRUE(enter().sees("escape1") && player.sees("escape2"));
    EXPECT_FALSE(player.tap("left").sees("6") || player.sees("arrow"));
}

TEST_F(TheDragonRoom, KeyOpensTheSuitcaseWithThePhone) {
    player.start(holding(Key));
    EXPECT_FALSE(enter().tap("open").canTap("item"));
    // At 4.9 seconds the keyhole is still on top. At 5.9 the input is still blocked and neither
    // "open" nor "item" is seen yet.
    EXPECT_EQ(player.tap("obj").use(Key).wait(4.9f).topView(), "SuitCaseHole");
    EXPECT_FALSE(player.wait(1).sees("open") || player.sees("item"));
    EXPECT_TRUE(player.isInputBlocked());
    EXPECT_FALSE(player.take("item").canTap("obj"));
    EXPECT_THAT(player.items(), ElementsAre(Phone));
    EXPECT_TRUE(player.back().sees("open"));
    EXPECT_FALSE(player.tap("open").sees("item"));
}

// The restart comes two seconds into the turn, and the phone is then taken without using the key
// again, so the unlocking has to be stored before the animation ends.
TEST_F(TheDragonRoom, SuitcaseStillOpensWhenTheGameIsKilledWhileTheKeyTurns) {
    player.start(holding(Key));
    enter().tap("open").tap("obj").use(Key).wait(2).restart();
    EXPECT_THAT(enter().tap("open").take("item").items(), ElementsAre(Phone));
}

// Interrupted after 8.4 seconds the player still has the stone alone, and after the completed
// trade the egg alone: no restart may find both or neither.
TEST_F(TheDragonRoom, DragonTradesAnEggForTheStoneInOneStep) {
    const std::pair<Save, ItemType> cases[] = {{holding(MagicStone), DragonEgg},
                                               {holding(HuntMagicStone).inBearHunt(), HuntDragonEgg}};
    for (const auto& [save, egg] : cases) {
        const ItemType stone = save.held.front();
        player.start(save);
        enter().tap("obj").use(stone).wait(8.4f).host().background();
        EXPECT_THAT(player.restart().items(), ElementsAre(stone));

        EXPECT_TRUE(enter().tap("obj").sees("wish"));
        EXPECT_FALSE(player.use(stone).closeZoom().sees("wish"));
        EXPECT_THAT(player.restart().items(), ElementsAre(egg));
    }
}

TEST_F(TheDragonRoom, EggFliesOffInAnArc) {
    player.start(holding(MagicStone));
    EXPECT_FALSE(enter().tap("obj").use(MagicStone).wait(4.9f).sees("action_/obj/item"));
    // The box can be read while the egg is still hidden, which gives the point it starts from.
    const auto egg = [&] { return player.node("action_/obj/item").getScreenBox(); };
    const Vec2 mouth = egg().middle();

    EXPECT_TRUE(player.wait(0.35f).sees("action_/obj/item"));
    EXPECT_GT(egg().middle().y, mouth.y);
    // The egg is gone once its right edge has passed the left edge of the screen. By then it must
    // be lower than where it started, having first risen above it.
    player.waitUntil(
        "the egg to go", [&] { return egg().x + egg().width < 0; }, 2.5f);
    EXPECT_LT(egg().middle().y, mouth.y);
}

}  // namespace
