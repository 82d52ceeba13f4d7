// What all locks share, over a table of the locks.
#include "Support/GameTest.h"

namespace {

using enum ConditionType;

// One row tells the EveryLock tests how to reach a lock, what solves it and which conditions
// follow, so a new row puts a lock through both of them.
struct Lock {
    std::string name, parent;
    Wall wall;
    std::vector<std::string> way;  ///< from the wall into the lock
    Save save;                     ///< with the lock in reach and its gate open
    std::vector<int> keys;         ///< the presses that solve it
    ConditionType solved;
    // Empty for a lock that has no separate condition for being open; the test then checks solved
    // again.
    std::optional<ConditionType> opened;
    float blockSeconds = 2;             ///< from the chime until the player may go on
    std::optional<Save> gateShut = {};  ///< a save on which the answer does nothing
    std::string pressSound = Sound::VANITY_BTN;
};

/// The presses that step each control on so many times.
std::vector<int> steps(const std::vector<int>& counts) {
    std::vector<int> keys;
    // Control i + 1 is repeated counts[i] times, and a 0 adds nothing: steps({1, 2, 0, 1}) gives
    // 1, 2, 2, 4.
    for (size_t i = 0; i < counts.size(); ++i) keys.insert(keys.end(), counts[i], int(i) + 1);
    return keys;
}

// Has to stand above LOCKS: variables of one file are initialised from top to bottom, and rows
// copy HUNT while the table is built.
const Save HUNT = Save().inBearHunt();

// clang-format off
const Lock LOCKS[] = {
    // Front wall.
    {"ConcentInput", "Concent", Wall::Front, {"chocolate", "concent", "open"}, {},
     steps({1, 2, 0, 1}), OutletSolved, {}},
    {"ChocoEggInput", "ChocoEgg", Wall::Front, {"table", "break", "input"}, {},
     steps({1, 2, 0, 2, 1, 0}), ChocoEggSolved, ChocoEggOpened, 3},
    {"ChocoEggInput2", "ChocoEgg", Wall::Front, {"table", "break", "input"}, HUNT,
     {4, 1, 6, 3, 5, 2}, HuntChocoEggSolved, HuntChocoEggOpened, 3},
    {"CottonCandyInput", "CottonCandy", Wall::Front, {"table", "candy", "input"}, {.complete = {PostBoxSolved}},
     {1, 2, 1, 1, 2, 2}, CottonCandySolved, CottonCandyOpened, 2, Save()},
    {"WaferDoorInput", "WaferDoor", Wall::Front, {"board", "board", "input"}, {},
     steps({1, 3, 0, 2}), WaferDoorSolved, WaferDoorOpened, 4},

    // Right wall.
    {"TvRedBoxInput", "TvRedBox", Wall::Right, {"right", "obj", "input"}, {.used = {ItemType::Ring}},
     steps({9, 7, 4, 2}), RedBoxSolved, RedBoxOpened, 2, Save()},
    {"TvRedBoxInput2", "TvRedBox", Wall::Right, {"right", "obj", "input"}, HUNT,
     steps({3, 8, 1, 6}), HuntRedBoxSolved, HuntRedBoxOpened},
    {"StickBoxInput", "StickBox", Wall::Right, {"left", "close", "input"}, {},
     {1, 4, 5}, StickBoxSolved, StickBoxOpened},
    {"StickBoxInput2", "StickBox", Wall::Right, {"left", "close", "input"}, HUNT,
     steps({2, 4, 1, 0, 3}), HuntStickBoxSolved, HuntStickBoxOpened},
    {"GachaInput", "Gacha", Wall::Right, {"left", "gacha", "input"}, {.used = {ItemType::Cookie}},
     {1, 3, 4, 5, 8, 9}, GachaSolved, CapsuleDispensed, 3.5f, Save()},

    // Back wall.
    {"KitKatInput", "KitKat", Wall::Back, {"bear", "car", "input"}, {},
     steps({2, 0, 1, 1, 2, 0}), BarBoxSolved, BarBoxOpened},
    {"RangeInput", "Range", Wall::Back, {"left", "item", "input"},
     {.complete = {WaferDoorSolved}, .used = {ItemType::Screwdriver, ItemType::Dial}},
     steps({1, 2, 0, 1, 2}), OvenSolved, OvenOpened, 2,
     Save{.complete = {WaferDoorSolved}, .used = {ItemType::Dial}}, Sound::DIAL},

    // Left wall.
    {"DoorInput", "Door", Wall::Left, {"door", "input"}, {.used = {ItemType::Toothbrush}},
     {3, 1, 4, 2}, DoorSolved, DoorOpened, 4, Save()},
    {"DrawerTopInput", "Drawer", Wall::Left, {"window", "drawer", "#1"}, {},
     steps({1, 2, 0, 1, 0, 2}), TopDrawerSolved, TopDrawerOpened},
    {"DrawerCenterInput", "Drawer", Wall::Left, {"window", "drawer", "#2"}, {},
     steps({4, 1, 2}), CenterDrawerSolved, CenterDrawerOpened},
    {"DrawerBottomInput", "Drawer", Wall::Left, {"window", "drawer", "#3"}, {.used = {ItemType::Mould}},
     steps({1, 0, 0, 1, 0, 1}), BottomDrawerSolved, BottomDrawerOpened, 2, Save()},
    {"PostInput", "PostView", Wall::Left, {"post", "post"}, {},
     {2, 2, 1, 1, 2, 1}, PostBoxSolved, PostBoxOpened},
    {"PostInput2", "PostView", Wall::Left, {"post", "post"}, HUNT,
     steps({4, 0, 4}), HuntPostBoxSolved, HuntPostBoxOpened},

};
// clang-format on

class EveryLock : public GameTest, public testing::WithParamInterface<Lock> {
protected:
    void openLock(const Save& save) {
        ASSERT_EQ(player.start(save).open(lock.wall, lock.way).topView(), lock.name);
        // Drops the sounds made on the way in, which would upset the comparison with the presses.
        player.heard();
    }

    // gtest sets the parameter before it builds the fixture, so a member may be bound to it here.
    const Lock& lock = GetParam();
};

TEST_P(EveryLock, OpensOnceTheAnswerHasSettled) {
    openLock(lock.save);
    // A quarter of a second after the last press the answer is right but not settled: nothing is
    // solved yet, and the way back is closed.
    player.press(lock.keys).wait(0.25f);
    EXPECT_EQ(player.heard(), std::vector(lock.keys.size(), lock.pressSound));
    EXPECT_FALSE(isComplete(lock.solved));
    EXPECT_FALSE(player.canTap("footer/back"));

    player.waitUntil(
        "the chime", [&] { return isComplete(lock.solved); }, 0.1f);
    EXPECT_THAT(player.heard(), ElementsAre(Sound::CORRECT));
    EXPECT_EQ(player.wait(0.9f).topView(), lock.name);
    EXPECT_EQ(player.wait(0.2f).topView(), lock.parent);
    EXPECT_TRUE(player.wait(lock.blockSeconds - 1.2f).isInputBlocked());
    EXPECT_TRUE(player.wait(0.2f).canTap("footer/back"));

    player.restart();
    EXPECT_TRUE(isComplete(lock.solved));
    EXPECT_TRUE(isComplete(lock.opened.value_or(lock.solved)));
}

TEST_P(EveryLock, StaysShutForAWrongAnswerOrBeforeItsGate) {
    const auto expectShut = [&] {
        EXPECT_EQ(player.wait(2).topView(), lock.name);
        EXPECT_FALSE(isComplete(lock.solved));
        EXPECT_TRUE(player.canTap("footer/back"));
    };
    // One press too many, before the answer has settled.
    openLock(lock.save);
    // Where the latest presses count, the extra one shifts the answer: 4 1 6 3 5 2 and another 2
    // leave 1 6 3 5 2 2. A dial goes one step past its place.
    player.press(lock.keys).press({lock.keys.back()});
    expectShut();

    // Locks without a gate end here. For the others the right keys are pressed on a save where
    // they must do nothing.
    if (!lock.gateShut) return;
    openLock(*lock.gateShut);
    player.press(lock.keys);
    expectShut();
}

// gtest makes the row's name part of the test's name, so names must be unique and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryLock, testing::ValuesIn(LOCKS), [](const auto& row) { return row.param.name; });

using Locks = GameTest;

TEST_F(Locks, DialsKeepTheirValuesUntilTheProgramEnds) {
    player.start().open(Wall::Front, {"chocolate", "concent", "open"}).dial({1, 2, 3, 0}).back();
    const auto letters = [&] { return player.text("1") + player.text("2") + player.text("3") + player.text("4"); };
    // The letters run S, M, L and start over: no press and three presses both show S.
    EXPECT_EQ(letters(), "MLSS");
    player.tap("open");
    EXPECT_EQ(letters(), "MLSS");

    // The outlet goes on showing its answer, although the dials have forgotten it.
    player.press({4}).settle().restart().open(Wall::Front, {"chocolate", "concent"});
    // The one press on dial 4 completed the answer, since three presses on dial 3 equal the 0 in
    // the table.
    EXPECT_EQ(letters(), "MLSM");
}

TEST_F(Locks, KeysCountOnlyTheLatestPressesOfOneVisit) {
    player.start(HUNT).open(Wall::Front, {"table", "break", "input"}).press({4, 1, 6}).back();
    player.tap("input").press({3, 5, 2}).wait(1);
    // The first three presses were dropped on leaving, so 3, 5, 2 stand alone.
    EXPECT_FALSE(isComplete(HuntChocoEggSolved));
    player.press({4, 1, 6, 3, 5, 2}).wait(1);
    // The leftover 3, 5, 2 do no harm, as the last six presses decide.
    EXPECT_TRUE(isComplete(HuntChocoEggSolved));
}

}  // namespace
