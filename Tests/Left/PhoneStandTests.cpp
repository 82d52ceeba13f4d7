/*
 * Plays through the drawers, clues, phone and elephant reached by the left wall's window, by way
 * of a scripted player. A test starts from a save that already holds the conditions or items it
 * needs, walks in by tapping named nodes, and judges by what is visible, which view is on top and
 * what is held. The elephant test also restarts the game, so that it judges the saved state as
 * well as the screen.
 */
#include "Left/DrawerTopInput.h"
#include "Support/GameTest.h"

namespace {

using enum ConditionType;
using ThePhoneStand = GameTest;

TEST_F(ThePhoneStand, ASolvedDrawerSlidesOutWithItsItemAndIsEmptyEverAfter) {
    const std::pair<ConditionType, ItemType> drawers[] = {{TopDrawerSolved, ItemType::Mould},
                                                          {CenterDrawerSolved, ItemType::Cookie},
                                                          {BottomDrawerSolved, ItemType::Honey}};
    // The number runs in step with the array, so the entries must stay in this order: the second
    // one opens drawer "2", takes "item2" and expects the Cookie.
    for (int number = 1; const auto& [solved, item] : drawers) {
        const std::string drawer = std::to_string(number++);
        player.start({.complete = {solved}}).open(Wall::Left, {"window", "drawer"}).take("item" + drawer);
        EXPECT_THAT(player.items(), ElementsAre(item));

        player.back().tap("drawer");
        // Coming back to the cabinet finds the drawer closed; it takes a tap to bring it out
        // again, now without its item.
        EXPECT_FALSE(player.sees(drawer));
        EXPECT_TRUE(player.tap("#" + drawer).sees(drawer));
        EXPECT_FALSE(player.sees("item" + drawer));
    }
}

TEST_F(ThePhoneStand, WhileADrawerIsOutAnyTapOnTheCabinetOnlyClosesIt) {
    player.start({.complete = {TopDrawerSolved, TopDrawerOpened}}).open(Wall::Left, {"window", "drawer"});
    // One tap on the open drawer's own place, one on another drawer and one on the front. None may
    // open something else, so the view stays "Drawer".
    for (const char* place : {"#1", "#3", "front"}) {
        EXPECT_TRUE(player.tapTag(1).sees("item1")) << place;
        EXPECT_EQ(player.tap(place).topView(), "Drawer");
        EXPECT_FALSE(player.sees("1") || player.sees("item1"));
    }
    // Drops the sounds so far, so that the next list holds only those of a tap on the closed
    // cabinet.
    player.heard();
    EXPECT_THAT(player.tap("front").heard(), IsEmpty());
}

TEST_F(ThePhoneStand, CabinetRepeatsTheColoursOfTheTopLock) {
    const auto shows = [&](const char* swatch, MacaronColor color) {
        return player.node(swatch).getColor() == DrawerTopInput::getColor(color);
    };
    // The two colours are expected in opposite orders: dialling 2 and 1 gives brown before pink,
    // while the hunt shows pink before brown with no dialling at all.
    player.start().open(Wall::Left, {"window", "drawer", "#1"}).dial({2, 1}).back();
    EXPECT_TRUE(shows("obj1", MacaronColor::BROWN) && shows("obj2", MacaronColor::PINK));

    player.start(Save().inBearHunt()).open(Wall::Left, {"window", "drawer"});
    EXPECT_TRUE(shows("obj1", MacaronColor::PINK) && shows("obj2", MacaronColor::BROWN));
}

TEST_F(ThePhoneStand, CluesChangeForTheHunt) {
    for (const bool hunt : {false, true}) {
        player.start(hunt ? Save().inBearHunt() : Save()).open(Wall::Left, {"window"});
        // The flag is both the setup and the expected answer here, while the chocolate clue below
        // must open in both scenarios.
        EXPECT_EQ(player.tap("art").sees("escape"), hunt);
        EXPECT_EQ(player.back().tap("obj").sees("obj"), hunt);
        EXPECT_EQ(player.back().tap("drawer").tap("chocolate").topView(), "DrawerChocolate");
    }
}

TEST_F(ThePhoneStand, OneTapPlacesThePhoneAndTheNextOpensIt) {
    player.start({.held = {ItemType::Phone}}).open(Wall::Left, {"window", "phone", "phone"});
    EXPECT_FALSE(player.sees("phone"));
    // Using the item is the one tap: it places the phone and empties the hand but stays in this
    // view.
    EXPECT_EQ(player.use(ItemType::Phone, "phone").settle().topView(), "Phone");
    EXPECT_TRUE(player.sees("block"));
    EXPECT_THAT(player.items(), IsEmpty());
    EXPECT_EQ(player.tap("phone").topView(), "SmartPhoneLayer");
}

TEST_F(ThePhoneStand, ElephantTradesForAFlowerWhichIsNotLostIfTheGameIsLeftMeanwhile) {
    struct Case {
        Save save;
        ItemType flower, reward;
    };
    const Case cases[] = {{{}, ItemType::Flower, ItemType::CottonCandy},
                          {Save().inBearHunt(), ItemType::HuntFlower, ItemType::BearAtElephant}};
    // Copied, not referenced, because the flower is added to the save below and the cases are
    // const.
    for (auto [save, flower, reward] : cases) {
        save.held = {flower};
        // Leaves the game 1.4 seconds into the trade. After the restart the flower must be held
        // again, with no reward.
        player.start(save).open(Wall::Left, {"window", "window"}).use(flower).wait(1.4f).host().background();
        EXPECT_THAT(player.restart().items(), ElementsAre(flower));

        EXPECT_FALSE(player.open(Wall::Left, {"window"}).sees("flower"));
        // This time the trade runs to its end, and closing the zoomed reward leads back to the
        // window.
        player.tap("window").use(flower).closeZoom().back();
        EXPECT_TRUE(player.sees("flower") && !player.sees("bear"));
        player.restart();
        EXPECT_TRUE(isUsed(flower) && isGot(reward));
    }
}

}  // namespace
