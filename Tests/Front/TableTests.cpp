/*
 * Plays the table on the front wall: the dough, the cookie board, the egg, the candy machine's lid
 * and the places that differ between the normal game and the hunt. Tests start from a save that
 * already holds the needed items or solved puzzles, act on one close view, and often go back and
 * return to see that the result lasts.
 */
#include "Support/GameTest.h"

namespace {

using enum ConditionType;
using TheTable = GameTest;

TEST_F(TheTable, DoughIsRolledBeforeItIsCut) {
    player.start({.held = {ItemType::Mould, ItemType::Rod}}).open(Wall::Front, {"table", "1"});
    // The mould on unrolled dough is refused and stays in hand, as the next step uses it again.
    // The wait gives a wrong cut time to show.
    player.use(ItemType::Mould).wait(2);
    EXPECT_FALSE(player.sees("obj"));

    player.use(ItemType::Rod).use(ItemType::Mould).settle();
    EXPECT_THAT(player.items(), IsEmpty());
    EXPECT_TRUE(player.sees("item"));
    EXPECT_TRUE(player.back().sees("2"));
    EXPECT_TRUE(player.tap("1").sees("item"));
}

TEST_F(TheTable, BoardTakesOnlyTheCookie) {
    player.start({.held = {ItemType::Cookie, ItemType::Ring}}).open(Wall::Front, {"table", "obj"});
    // The ring is tried first and must stay in hand, as the last line confirms.
    EXPECT_FALSE(player.use(ItemType::Ring).wait(1).sees("obj"));
    EXPECT_TRUE(player.use(ItemType::Cookie).settle().sees("obj"));
    EXPECT_THAT(player.items(), ElementsAre(ItemType::Ring));
}

TEST_F(TheTable, EggGivesTheStoneOfItsScenarioAlsoAfterAKillBeforeItOpened) {
    // The saves have the egg solved but the stone not yet taken, as when the game was ended in
    // between. The stone must still be there to take, without the code being entered again.
    const std::pair<Save, ItemType> cases[] = {
        {{.complete = {ChocoEggSolved}}, ItemType::MagicStone},
        {Save{.complete = {HuntChocoEggSolved}}.inBearHunt(), ItemType::HuntMagicStone},
    };
    for (const auto& [save, stone] : cases) {
        player.start(save).open(Wall::Front, {"table", "break"});
        EXPECT_FALSE(player.canTap("input"));
        player.take("item").back();
        EXPECT_THAT(player.items(), ElementsAre(stone));
        EXPECT_TRUE(player.sees("break"));
        EXPECT_FALSE(player.sees("item"));
    }
}

TEST_F(TheTable, LidHidesTheScrewdriverWhileItIsShut) {
    player.start({.complete = {CottonCandySolved}}).open(Wall::Front, {"table", "candy"}).wait(1);
    EXPECT_TRUE(player.canTap("item"));
    // The lid has opened by itself by now, so this tap shuts it.
    EXPECT_FALSE(player.tap("open").canTap("item"));

    player.back().tap("candy").wait(2);
    // On return the lid is still shut: its open picture is not seen, though the spot can be tapped
    // to open it.
    EXPECT_FALSE(player.sees("open"));
    // After the item is taken the lid is shut and opened once more, which must not bring the item
    // back.
    player.tap("open").take("item").tap("open").tap("open");
    EXPECT_FALSE(player.sees("item"));
    EXPECT_THAT(player.items(), ElementsAre(ItemType::Screwdriver));
}

TEST_F(TheTable, HuntSwapsTheSweaterAndTheDoughForBiscuits) {
    EXPECT_EQ(player.start().open(Wall::Front, {"table", "sweater"}).topView(), "Mannequin3Pink");
    // The place that the hunt uses gives no response in the normal game, and the reverse holds
    // below.
    EXPECT_FALSE(player.back().canTap("escape"));

    player.start(Save().inBearHunt());
    EXPECT_EQ(player.open(Wall::Front, {"table", "escape"}).topView(), "Cookie");
    EXPECT_FALSE(player.back().canTap("sweater"));
}

}  // namespace
