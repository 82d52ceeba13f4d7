/*
 * Plays a capsule machine that needs both a pattern and a cookie, and a hot plate that bakes dough
 * into a key. Both give their item some time after the input, so the tests look at set moments,
 * leave early or restart, and check that the item is neither lost nor given twice.
 */
#include "Support/GameTest.h"

namespace {

using enum ConditionType;
using CapsuleMachine = GameTest;

TEST_F(CapsuleMachine, PatternSetTooEarlyDropsTheCapsuleOnceTheCookieIsUsed) {
    player.start({.held = {ItemType::Cookie}}).open(Wall::Right, {"left", "gacha", "input"});
    player.press({1, 3, 4, 5, 8, 9}).wait(1).back();
    EXPECT_FALSE(player.canTap("gacha2"));
    // The pressed button 1 stays black and the unpressed 2 white: the pattern is kept although no
    // capsule has dropped.
    EXPECT_EQ(player.node("1").getColor(), Color::BLACK);
    EXPECT_EQ(player.node("2").getColor(), Color::WHITE);

    player.open(Wall::Front, {"table", "obj"}).use(ItemType::Cookie);
    // Taken at the first chance, while it is still fading in.
    player.open(Wall::Right, {"left", "gacha", "input"}).take("gacha2").wait(1);
    EXPECT_THAT(player.items(), ElementsAre(ItemType::Capsule));
    // The fade has had time to end by now, and must not bring back the capsule that was taken
    // during it.
    EXPECT_FALSE(player.sees("gacha1") || player.sees("gacha2"));
    EXPECT_FALSE(player.back().sees("gacha1") || player.sees("gacha2"));
}

TEST_F(CapsuleMachine, CapsuleWaitsForAPlayerWhoLeftBeforeItDropped) {
    player.start({.complete = {GachaSolved}}).open(Wall::Right, {"left", "gacha"}).back().tap("gacha");
    EXPECT_EQ(player.node("9").getColor(), Color::BLACK);
    EXPECT_TRUE(player.sees("gacha2"));
    // No coin is heard in three seconds: the capsule is there without the machine running again.
    EXPECT_THAT(player.wait(3).heard(), Not(Contains(Sound::INSERT_COIN)));
    EXPECT_THAT(player.take("gacha2").items(), ElementsAre(ItemType::Capsule));
}

using TheHotPlate = GameTest;

TEST_F(TheHotPlate, BakesOnlyTheDoughIntoAKey) {
    player.start({.held = {ItemType::Cookie, ItemType::Dough}}).open(Wall::Right, {"left", "obj"});
    EXPECT_FALSE(player.use(ItemType::Cookie).wait(1).sees("item"));

    player.use(ItemType::Dough).wait(1.9f);
    EXPECT_EQ(player.node("item").getColor(), Color::WHITE);
    EXPECT_FALSE(player.canTap("item"));
    // Counted from the dough, the key is out of sight at 2.9 s and lies tinted and steaming in the
    // open plate at 3.1 s.
    EXPECT_FALSE(player.wait(1).sees("open") || player.sees("item") || player.sees("particle"));
    EXPECT_TRUE(player.wait(0.2f).sees("open") && player.sees("particle"));
    EXPECT_EQ(player.node("item").getColor(), Color(216, 169, 74));

    EXPECT_THAT(player.take("item").items(), ElementsAre(ItemType::Cookie, ItemType::Key));
    EXPECT_FALSE(player.sees("particle"));
    EXPECT_FALSE(player.back().tap("obj").sees("item") || player.sees("particle"));
}

TEST_F(TheHotPlate, KeySurvivesAKillWhileItBakes) {
    player.start({.held = {ItemType::Dough}}).open(Wall::Right, {"left", "obj"}).use(ItemType::Dough).wait(1);
    // The dough is already spent one second into the baking, so the key has to be waiting after
    // the restart.
    player.restart().open(Wall::Right, {"left", "obj"}).take("item");
    EXPECT_THAT(player.items(), ElementsAre(ItemType::Key));
}

TEST_F(TheHotPlate, FullBarSaysSoAndLeavesTheKeySteaming) {
    using enum ItemType;
    for (const Language language : {Language::English, Language::Japanese, Language::Korean}) {
        player.options.language = language;
        // Six held items fill the bar, and used dough without a key taken means that the key is
        // waiting.
        player.start({.held = {Bow, Mould, Cookie, Honey, Rod, Ring}, .used = {Dough}});
        player.open(Wall::Right, {"left", "obj", "item"}).wait(1);
        ASSERT_TRUE(player.hasOverlay("FrameLayer"));
        // In Japanese the dialog shows a picture of its message.
        EXPECT_TRUE(language == Language::Japanese ? player.sees("frame/item")
                                                   : player.text("text") == "Item is full.");

        player.tap("Yes").wait(1);
        EXPECT_FALSE(isGot(Key));
        EXPECT_TRUE(player.canTap("item") && player.sees("particle"));
    }
}

}  // namespace
