/*
 * Walks from the front wall to the giraffe, the wafer door and the witch's room, in the normal
 * game and in the hunt. A test starts from a save, opens a path of screens, uses items and
 * compares the held items, the top view and the marks for used and got. The witch's fixture keeps
 * a save with the door already open and one path to her pot; a restart shows what has really been
 * saved.
 */
#include "Support/GameTest.h"

namespace {

using enum ConditionType;
using TheGiraffe = GameTest;

TEST_F(TheGiraffe, AppleBringsTheAngelWhoTradesForCottonCandy) {
    struct Case {
        Save save;
        ItemType apple, candy, reward;
    };
    const Case cases[] = {
        {{}, ItemType::Apple, ItemType::CottonCandy, ItemType::Toothbrush},
        {Save().inBearHunt(), ItemType::HuntApple, ItemType::HuntCottonCandy, ItemType::BearAtAngel},
    };
    // Taken by value, since the table is constant and the save still needs the row's two items in
    // hand.
    for (auto [save, apple, candy, reward] : cases) {
        save.held = {apple, candy};
        EXPECT_EQ(player.start(save).open(Wall::Front, {"board", "animal"}).topView(), "GiraffeHead");
        // The candy is tried on the fruit first and must be refused: after the apple has been
        // used, the candy is still held.
        player.back().tap("fruit").use(candy).use(apple).back().tap("animal");
        EXPECT_THAT(player.items(), ElementsAre(candy));

        player.use(candy).wait(1.4f);
        // After 1.4 s the reward has not been given yet. Closing the screen at that point must
        // still complete the trade, with the candy used and the reward got.
        EXPECT_FALSE(isGot(reward));
        player.closeZoom().back();
        EXPECT_TRUE(isUsed(candy) && isGot(reward));
        EXPECT_EQ(player.tap("candy").topView(), "GiraffeAngel");
    }
}

TEST_F(TheGiraffe, WaferDoorNeedsBothItsLockAndItsFourScrews) {
    player.start({.complete = {WaferDoorSolved}, .held = {ItemType::Screwdriver}});
    // The lock is solved but four screws remain, so the door stays shut, and a bare tap on a screw
    // does nothing.
    player.open(Wall::Front, {"board", "board"}).wait(1).tap("open").tap("1").settle();
    EXPECT_EQ(player.topView(), "WaferDoor");
    EXPECT_TRUE(player.sees("1"));

    player.select(ItemType::Screwdriver).press({3, 1}).back();
    EXPECT_FALSE(player.sees("1"));
    EXPECT_TRUE(player.sees("2"));
    EXPECT_FALSE(player.back().sees("board/3"));

    // The screws taken out earlier stay out after leaving, so two are left. The last one also uses
    // up the screwdriver, which was not selected again.
    player.tap("board").tap("board").press({2, 4}).settle();
    EXPECT_THAT(player.items(), IsEmpty());
    EXPECT_EQ(player.tap("open").tap("open").topView(), "WitchRoom");
    EXPECT_EQ(player.tap("obj").topView(), "WitchRoomFlask");
    EXPECT_EQ(player.back().tap("witch").topView(), "WitchRoomPot");
}

class Witch : public GameTest {
protected:
    Player& visit() { return player.open(Wall::Front, {"board", "board", "open", "open", "witch"}); }

    const Save home{.complete = {WaferDoorSolved, WaferDoorOpened},
                    .held = {ItemType::Cane},
                    .used = {ItemType::Screwdriver, ItemType::Umbrella}};
};

TEST_F(Witch, CaneIsNotLostWhenTheGameIsLeftBeforeTheBroomComes) {
    player.start(home);
    // Half a second in, the cane has been handed over but the broom has not come. A save made now
    // must still hold the cane, or the player would be left with neither.
    EXPECT_TRUE(visit().use(ItemType::Cane).wait(0.5f).sees("obj"));
    player.host().background();
    EXPECT_THAT(player.restart().items(), ElementsAre(ItemType::Cane));

    // Closing the screen finishes the exchange at once, so this time the broom is what gets saved.
    visit().use(ItemType::Cane).closeZoom();
    EXPECT_THAT(player.restart().items(), ElementsAre(ItemType::Broom));
}

TEST_F(Witch, CharmsHopOneAtATimeInTheOrderOfTheirNumbers) {
    player.start(home);
    visit();
    const auto heights = [&] {
        std::vector<float> ys;
        for (const char* charm : {"1", "2", "3", "4"}) ys.push_back(player.node(charm).getPosition().y);
        return ys;
    };
    const auto resting = heights();
    // Half a second of offset puts the readings below between the full seconds.
    player.wait(0.5f);
    std::string order;
    for (int second = 0; second < 10; ++second) {
        // The comma makes the wait come first; the heights are read after that second has passed.
        const auto now = (player.wait(1), heights());
        // A charm counts as hopping when it is more than 190 points above its rest. A second
        // without a hop adds just the space, so the expected text reads as four hops, two empty
        // seconds and four hops again, a round of 6 s.
        for (int i = 0; i < 4; ++i) order += now[i] > resting[i] + 190 ? std::to_string(i + 1) : "";
        order += ' ';
    }
    EXPECT_EQ(order, "1 2 3 4   1 2 3 4 ");
}

// The row is the exit door's code as much as the hop is, so it must not tell another order.
TEST_F(Witch, CharmsSitLeftToRightInTheOrderOfTheirNumbersWithRoomBetween) {
    player.start(home);
    visit();
    for (const auto& [left, right] : {std::pair{"1", "2"}, {"2", "3"}, {"3", "4"}}) {
        EXPECT_LT(player.node(left).getScreenBox().right(), player.node(right).getScreenBox().x)
            << "charm " << left << " should stand clear to the left of charm " << right;
    }
}

TEST_F(Witch, InTheHuntSheWaitsForTheSecondUmbrellaAndHasAVisitor) {
    player.start(Save().inBearHunt());
    EXPECT_EQ(visit().topView(), "WitchRoomPot");

    player.start(Save{.held = {ItemType::HuntCane}, .used = {ItemType::HuntUmbrella}}.inBearHunt());
    // The hunt's visitor is taken on the way, and the checks below look for its mark and for its
    // absence on both this screen and the one before.
    visit().use(ItemType::HuntCane).closeZoom().tap("chocolate").take("bear").back();
    EXPECT_THAT(player.items(), ElementsAre(ItemType::HuntCottonCandy));
    EXPECT_TRUE(isGot(ItemType::BearAtMouse));
    EXPECT_FALSE(player.sees("bear"));
    EXPECT_FALSE(player.back().sees("mouse/bear"));
    EXPECT_EQ(player.tap("mouse").topView(), "WitchRoomMixing");
}

}  // namespace
