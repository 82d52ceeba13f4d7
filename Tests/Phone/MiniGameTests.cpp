/*
 * Plays the balloon game and the tile game on the phone, from the tap on their icon to the prize
 * and back to the room. Helpers from the phone tests start at the phone, read the rules and win a
 * game. The tests here check the timing, the limits on input, the music and what is won. In the
 * first scenario a won game pays once and its icon goes dead; in the hunt both can be replayed for
 * nothing.
 */
#include "PhoneTest.h"

namespace {

using enum ConditionType;

class MiniGames : public PhoneTest {
protected:
    const Save INSTALLED{.complete = {PhoneUnlocked, StoreSolved, StoreAppInstalled}};
    /// Within the angel's range, and never near a balloon.
    static constexpr Vec2 EMPTY_SKY{200, 400};

    const std::string& music() { return player.host().music().file; }
    // Judges by the sound of the throw, after dropping older sounds, so it works without looking
    // at the arrow itself.
    bool shootsAt(Vec2 location) {
        player.heard();
        return std::ranges::count(player.tapAt(location).heard(), Sound::THROW) > 0;
    }
};

TEST_F(MiniGames, BalloonGamePaysTheGlue) {
    readRules(startAtPhone(INSTALLED).tap("icon2")).heard();
    EXPECT_THAT(popBalloons(player).heard(), Contains(Sound::CRACKER).Times(21));
    EXPECT_TRUE(isComplete(BalloonGameWon));
    // The sign is still up after 10.4 seconds, and 0.2 later the game has closed itself.
    EXPECT_TRUE(player.wait(10.4f).sees("clear"));
    EXPECT_THAT(player.heard(), ElementsAre(Sound::PAPA, Sound::CLAP));
    EXPECT_EQ(player.wait(0.2f).topView(), "SmartPhoneLayer");

    EXPECT_THAT(player.closeZoom().items(), ElementsAre(ItemType::Glue));
    EXPECT_FALSE(player.canTap("icon2"));
    // The room's music needs this second, since other music starts only after one.
    EXPECT_EQ(player.wait(1).host().music().file, Sound::BGM_GAME);
}

TEST_F(MiniGames, AngelShootsOnlyForwardsWithinTheViewAndOnceReloaded) {
    startAtPhone(INSTALLED).tap("icon2");
    EXPECT_FALSE(shootsAt(EMPTY_SKY)) << "on the title";
    readRules(player).wait(1);
    // In turn: straight above the angel and so not forwards, then on the lower limit, then one
    // unit over the upper one. The shot at 935 further down is still allowed.
    for (const Vec2 beyond : {Vec2{middleOf("me").x, 400}, Vec2{200, 200}, Vec2{200, 936}}) {
        EXPECT_FALSE(shootsAt(beyond)) << beyond.x << ' ' << beyond.y;
    }
    EXPECT_TRUE(shootsAt(EMPTY_SKY));
    // Same place, but too soon: the angel needs a quarter of a second between shots.
    EXPECT_FALSE(shootsAt(EMPTY_SKY));
    player.wait(0.25f);
    EXPECT_TRUE(shootsAt({200, 935}));
    // The arrows must be gone from the tree again, or they would pile up in a long game.
    EXPECT_THAT(player.wait(0.6f).node("obj").getChildren(), IsEmpty());
}

TEST_F(MiniGames, AnArrowPopsOneBalloonHoweverThickTheBunch) {
    readRules(startAtPhone(INSTALLED).tap("icon2"));
    // The balloons move, so the shot at a fixed point waits until balloon 10 is within 5 units of
    // the right height.
    player.waitUntil("the bunch", [&] { return std::abs(middleOf("box/10").y - 500) < 5; });
    player.tapAt({630, 580}).wait(1);
    // One of 21 is gone, though others were close by.
    EXPECT_EQ(balloonsLeft(player).size(), 20u);
}

TEST_F(MiniGames, TapsOnWhatCoversTheGameShootNothing) {
    const std::pair<const char*, std::function<void()>> COVERS[] = {
        {"MenuLayer", [&] { player.tap("menu"); }},
        {"FrameLayer", [&] { player.tap("menu").tap("retry"); }},
        {"MemoLayer",
         [&] {
             player.drag({{630, 150}, {500, 150}});
         }},
        {"ItemViewLayer", [&] { player.zoom(ItemType::Key); }},
    };
    Save save = INSTALLED;
    save.held = {ItemType::Key};
    for (const auto& [name, open] : COVERS) {
        // All three heights lie inside the limits checked above, so only the cover can be what
        // stops the shot.
        for (const Vec2 location : {Vec2{320, 570}, Vec2{590, 215}, Vec2{590, 925}}) {
            // Starts anew for every location, because the cover of the last pass is still open.
            readRules(startAtPhone(save).tap("icon2"));
            open();
            // Without this, a cover that failed to open would go unnoticed or be blamed on the
            // shot.
            ASSERT_TRUE(player.wait(1).settle().hasOverlay(name)) << name;
            EXPECT_FALSE(shootsAt(location)) << name << " at " << location.y;
        }
    }
}

TEST_F(MiniGames, TileGameOpensTheWindow) {
    readRules(startAtPhone(INSTALLED).tap("icon3"));
    EXPECT_THAT(turnTilesUpright(player).heard(), Contains(Sound::CLAP).Times(1));
    EXPECT_TRUE(player.wait(5.9f).sees("clear"));
    EXPECT_EQ(player.wait(0.2f).topView(), "SmartPhoneLayer");
    // The phone gives way to the post view, where the window opens, and comes back by itself once
    // that has been shown.
    EXPECT_EQ(player.wait(1).topView(), "PostView");
    EXPECT_TRUE(isComplete(WindowOpened));

    EXPECT_EQ(player.wait(9.1f).topView(), "SmartPhoneLayer");
    EXPECT_TRUE(player.canTap("footer/back"));
    EXPECT_FALSE(player.canTap("icon3"));
    EXPECT_EQ(music(), Sound::BGM_GAME);
}

TEST_F(MiniGames, TilesWaitForTheRulesAndTheFirstWrongOneWiggles) {
    const auto rotations = [&] {
        std::vector<float> all;
        for (int tile = 1; tile <= 25; ++tile) all.push_back(player.node(std::to_string(tile)).getRotation());
        return all;
    };
    startAtPhone(INSTALLED).tap("icon3");
    const std::vector<float> dealt = rotations();
    // Before the start, neither a tap nor a long wait may turn a tile. The list counts from 0, so
    // tile 13 is entry 12.
    EXPECT_EQ(player.tap("13").wait(7).node("13").getRotation(), dealt[12]);

    player.tap("start").wait(2.1f).tap("black").wait(2.6f).tap("black");
    EXPECT_FALSE(player.wait(3.4f).canTap("13"));
    EXPECT_TRUE(player.wait(0.2f).canTap("13")) << "the blackout is over";

    // Four turns bring a tile back to where it was.
    player.press({13, 13, 13, 13}).wait(4.9f);
    EXPECT_EQ(rotations(), dealt);
    // Builds what the hint should look like: the first tile not yet upright, which means not at
    // 360 degrees, is tilted by 30, and the others stay as dealt.
    std::vector<float> hinted = dealt;
    *std::ranges::find_if(hinted, [](float rotation) { return rotation != 360; }) -= 30;
    player.waitUntil(
        "the hint", [&] { return rotations() == hinted; }, 0.3f);
    // The wiggle is short and must leave no trace in the rotations.
    player.wait(0.2f);
    EXPECT_EQ(rotations(), dealt);
}

TEST_F(MiniGames, LeavingAtAnyStageBringsTheRoomsMusicBackAndWinsNothing) {
    const std::pair<const char*, std::function<void()>> STAGES[] = {
        {"at once", [] {}},
        {"title", [&] { EXPECT_EQ(player.wait(1.1f).host().music().file, Sound::BGM_MINI_GAME_1); }},
        {"rules", [&] { player.tap("start").wait(2.1f).tap("black"); }},
        {"play",
         [&] {
             readRules(player).tapAt({470, 560});
         }},
    };
    // The phone is started once for all passes, so anything a departure leaves behind, such as a
    // pending change of music, would show in the next.
    startAtPhone(INSTALLED);
    for (const char* icon : {"icon2", "icon3"}) {
        for (const auto& [stage, reach] : STAGES) {
            SCOPED_TRACE(std::string(icon) + ", " + stage);
            player.tap(icon);
            reach();
            // Three seconds are enough for delayed music or a delayed prize to show up if leaving
            // had not called it off.
            EXPECT_EQ(player.back().wait(3).topView(), "SmartPhoneLayer");
            EXPECT_EQ(music(), Sound::BGM_GAME);
            EXPECT_FLOAT_EQ(player.host().music().volume, SoundManager::BGM_GAME_VOLUME);
            EXPECT_FALSE(isComplete(BalloonGameWon) || isComplete(TileGameWon));
        }
    }
}

TEST_F(MiniGames, InTheHuntBothCanBeReplayedForNoPrize) {
    popBalloons(readRules(startAtPhone(Save().inBearHunt()).tap("icon2")));
    // Twelve seconds go past the 10.6 after which a won game closes, so a prize would be on
    // display by now.
    EXPECT_FALSE(player.wait(12).hasOverlay("ItemViewLayer"));
    turnTilesUpright(readRules(player.tap("icon3")));
    // In the first scenario the post view is on top about seven seconds after the win; here the
    // phone has to stay.
    EXPECT_EQ(player.wait(8).topView(), "SmartPhoneLayer");
}

}  // namespace
