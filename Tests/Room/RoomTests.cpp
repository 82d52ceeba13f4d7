/*
 * Starts the game from a save and compares what the four walls show with rules written out by
 * hand. whatShouldShow() reads the game's global progress through done(), got() and used(), so its
 * answers hold for the save the player has last started with. One test feeds it sixty random
 * saves; the other two open close-ups by name and follow the blinking hints through a few steps of
 * play.
 */
#include <random>

#include "Support/GameTest.h"

namespace {

class Room : public GameTest {
protected:
    /// Whatever wall the player faces.
    const Node& onWall(const std::string& wall, const std::string& name) const {
        // The table hangs on one of the walls, so its grandparent is the node that holds the walls
        // by name.
        return *player.node("table").getParent()->getParent()->child(wall)->child(name);
    }
};

// By number, so that this table does not share a slip with the names.
bool done(int id) { return isComplete(ConditionType(id)); }
bool got(int id) { return isGot(ItemType(id)); }
bool used(int id) { return isUsed(ItemType(id)); }

// A row is a wall, a node on it and whether that node should be seen now. Conditions are numbered
// in the 2000s, items in the 1000s. Condition 2002 is the hunt, which brings some things back:
// front/animal1 goes when item 1022 is used, returns once 2002 is complete, and goes again when
// 1030 is used.
std::vector<std::tuple<std::string, std::string, bool>> whatShouldShow() {
    const bool hunt = done(2002);
    return {
        {"front", "chocolate", done(2021)},
        {"front", "open", done(2022)},
        {"front", "obj", !used(1009)},
        {"front", "animal1", !used(1022) || (hunt && !used(1030))},
        {"front", "egg", (!got(1018) && done(2024)) || (!got(1036) && done(2111))},
        {"front", "board", !used(1011)},
        {"front", "break", (done(2024) && !hunt) || done(2111)},
        {"front", "image", done(2107)},
        {"front", "item", done(2021) && !got(1010)},
        {"front", "item2", done(2107) && !got(1034)},
        {"front", "bear1", hunt && !used(1030)},
        {"front", "bear2", used(1030) && !got(1101)},
        {"front", "escape", !hunt},
        {"front", "brush", !hunt && used(1022) && !used(1004)},
        {"right", "fruit", !got(1022) && done(2037)},
        {"right", "cable", !used(1017)},
        {"right", "gacha1", !done(2031)},
        {"right", "gacha2", done(2031) && !got(1023)},
        {"right", "cake", done(2037)},
        {"right", "bomb", done(2104)},
        {"right", "escape1", !hunt},
        {"right", "escape2", !hunt},
        {"right", "arrow", hunt && !got(1031)},
        {"right", "button", hunt},
        {"right", "bird", !done(2109)},
        {"back", "animal1", !done(2038) || (hunt && !done(2103))},
        {"back", "animal2", (done(2038) && !hunt) || done(2103)},
        {"back", "mouse1", used(1013) && !done(2040)},
        {"back", "mouse2", (done(2040) && !hunt) || (hunt && !used(1034))},
        {"back", "close", !got(1016)},
        {"back", "pot", used(1008)},
        {"back", "bearbear", !used(1038) && hunt},
        {"back", "escape1", !hunt},
        {"back", "escape2", !hunt},
        {"back", "arrow", hunt && !got(1032)},
        {"left", "open", done(2004)},
        {"left", "post", (done(2027) && !hunt) || done(2105)},
        {"left", "heart", used(1024)},
        {"left", "heart1", used(1024)},
        {"left", "heart2", used(1016)},
        {"left", "flower", used(1016)},
        {"left", "candy", used(1025)},
        {"left", "obj", !done(2037) || (hunt && !done(2104))},
        {"left", "phone", used(1021)},
        {"left", "paint", hunt},
        {"left", "button", hunt},
        {"left", "bear", !got(1109) && done(2104)},
        {"left", "chocolateballoon", done(2004) && !done(2037)},
        {"left", "bearballoon", hunt && !done(2104)},
        {"left", "bearwindow", !used(1035) && hunt},
    };
}

/// Any mixture of progress, also one that play cannot reach.
Save randomSave(std::mt19937& dice) {
    Save save;
    for (int id = 2002; id <= 2113; ++id) {
        if (dice() % 2) save.complete.push_back(ConditionType(id));
    }
    for (int id = 1001; id <= 1109; ++id) {
        // Items run from 1001 to 1041 and from 1101 to 1109. The jump happens inside the body, so
        // 1101 itself still gets its draw in this same pass.
        if (id == 1042) id = 1101;
        if (id == 1105) continue;  // nine bears would end the game
        // One draw settles an item: 0 leaves it out, 1 puts it among the held and 2 among the
        // used, so it cannot be in both lists.
        if (const auto state = dice() % 3) (state == 1 ? save.held : save.used).push_back(ItemType(id));
    }
    return save;
}

TEST_F(Room, ShowsWhateverIsSaved) {
    // The fixed seed gives the same sixty saves in each run, so the round in a failure message is
    // enough to find the save again.
    std::mt19937 dice(1);
    for (int round = 0; round < 60; ++round) {
        player.start(randomSave(dice));
        // The rules have to be asked after start(); before it they would answer for the previous
        // round.
        for (const auto& [wall, name, shown] : whatShouldShow()) {
            const Node& node = onWall(wall, name);
            EXPECT_EQ(node.isVisible() && isDrawn(&node), shown) << wall << '/' << name << " in round " << round;
        }
    }
}

TEST_F(Room, ThirteenThingsOpenInBothScenarios) {
    const std::tuple<Wall, std::string, std::string> things[] = {
        {Wall::Front, "chocolate", "Fondue"},  {Wall::Front, "board", "Giraffe"},
        {Wall::Front, "table", "Table"},       {Wall::Right, "right", "BlueScaleView"},
        {Wall::Right, "left", "GachaView"},    {Wall::Right, "cake", "WeddingCakeView"},
        {Wall::Back, "left", "RedScaleView"},  {Wall::Back, "bear", "WhiteBear"},
        {Wall::Back, "animal1", "HatGiraffe"}, {Wall::Left, "door", "Door"},
        {Wall::Left, "animal1", "Flamingo"},   {Wall::Left, "window", "PhoneView"},
        {Wall::Left, "post", "PostView"},
    };
    // Both saves have to lead to the same close-ups. Nothing here goes back between two of them,
    // so open() has to find its own way out of the last one.
    for (const Save& save : {Save(), Save().inBearHunt()}) {
        player.start(save);
        for (const auto& [wall, name, view] : things) EXPECT_EQ(player.open(wall, {name}).topView(), view);
    }
}

TEST_F(Room, BlinkersNeverStackAndTheGiraffeChangesFeetForItsApple) {
    // Coming back to the room twice gives the blinking two chances to start again, yet each node
    // must still run a single action.
    player.start({.held = {ItemType::Apple}}).tap("table").back().tap("table").back();
    EXPECT_EQ(onWall("front", "foot1").getRunningActionCount(), 1);
    EXPECT_EQ(onWall("back", "action_").getRunningActionCount(), 1);

    player.open(Wall::Front, {"board", "fruit"}).use(ItemType::Apple).backToRoom().wait(0.4f);
    // A blinking foot may be dark at the first look, so there is a second one 0.3 seconds later.
    // That wait happens only if the first look sees nothing.
    EXPECT_FALSE(player.sees("foot1") || player.wait(0.3f).sees("foot1"));
    EXPECT_TRUE(player.sees("foot2") || player.wait(0.3f).sees("foot2"));
}

}  // namespace
