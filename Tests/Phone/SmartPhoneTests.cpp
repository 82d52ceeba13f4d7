/*
 * Plays the phone through simulated touches: its pattern lock, its store with password and
 * installation, and the glue it hands out. The phone is put on its stand and opened first; the
 * tests then trace, tap and wait, and read the resulting labels, views and conditions. Answers
 * settle after a delay, so many waits stop just before or just after a change, and restarts check
 * what was saved.
 */
#include "PhoneTest.h"
#include "Scene/GameScene.h"

namespace {

using enum ConditionType;

using PatternLock = PhoneTest;

TEST_F(PatternLock, OpensOnlyForThePaintsPathAndGuardsTheIconsUntilThen) {
    startAtPhone();
    EXPECT_FALSE(player.canTap("icon2"));
    EXPECT_FALSE(player.canTap("icon3"));
    const std::string prompt = player.text("label");
    player.drag({{100, 400}, middleOf("#7"), middleOf("#8")});
    EXPECT_EQ(player.text("label"), prompt) << "a stroke that begins beside the dots";

    // The traces fail for different reasons: a single dot, the right path without its last dot 9,
    // all nine dots in another order, and the right path backwards. Dot 5 lies in all four, so its
    // ring shows whether a trace was cleared.
    const std::vector<int> WRONG[] = {
        {5}, {1, 4, 7, 8, 5, 2, 3, 6}, {1, 2, 3, 6, 5, 4, 7, 8, 9}, {9, 6, 3, 2, 5, 8, 7, 4, 1}};
    for (const auto& dots : WRONG) {
        SCOPED_TRACE(testing::PrintToString(dots));
        EXPECT_EQ(tracePattern(player, dots).text("label"), "not matched.");
        EXPECT_EQ(player.settle().text("label"), prompt);
        EXPECT_FALSE(player.sees("#5/ring"));
        EXPECT_FALSE(isComplete(PhoneUnlocked));
    }

    // Going back over a dot does not link it twice.
    tracePattern(player, {1, 4, 1, 7, 8, 5, 2, 3, 6, 9});
    // With the second 1 ignored, 1 4 1 7 8 5 2 3 6 9 becomes the right path 1 4 7 8 5 2 3 6 9.
    EXPECT_TRUE(isComplete(PhoneUnlocked));
    EXPECT_TRUE(player.settle().canTap("icon2"));
    EXPECT_TRUE(openPhone(player.restart()).canTap("icon2"));
}

TEST_F(PatternLock, ATraceCutOffByMinimisingIsNotCarriedOn) {
    // The finger is never lifted before the phone is minimised. Dots 1, 4, 5 already leave the
    // right path, so a trace carried on from them could not match.
    startAtPhone().settle().host().down(middleOf("#1"));
    for (const char* dot : {"#4", "#5"}) player.host().move(middleOf(dot));
    player.host().background();
    player.host().foreground();
    tracePattern(player.settle());
    EXPECT_TRUE(isComplete(PhoneUnlocked));
}

TEST_F(PatternLock, StaysGoneWhenANewGameLocksThePhoneAgain) {
    tracePattern(startAtPhone()).settle();
    // Fetched before the new game starts, while the phone is still the last object layer; the
    // touches below go straight to it.
    const Ref<ObjectLayer> phone = GameScene::running()->getObjectLayers().back();
    player.tap("menu").tap("retry").tap("Yes");
    ASSERT_FALSE(isComplete(PhoneUnlocked));

    // The fade to the title keeps real touches away, but the phone must not depend on that.
    phone->touchMoved({170, 640});
    phone->touchEnded({170, 640});
    EXPECT_EQ(player.drag({{170, 640}, {170, 340}}).settle().scene(), "TitleScene");
}

class Store : public PhoneTest {
protected:
    const Save SWEPT{.complete = {PhoneUnlocked}, .used = {ItemType::Broom}};

    /// Beside the shop's panel.
    static constexpr Vec2 BACKGROUND{320, 324};
};

TEST_F(Store, PasswordInstallsTheTileGame) {
    enterStorePassword(startAtPhone(SWEPT).tap("icon3")).wait(0.2f);
    EXPECT_FALSE(isComplete(StoreSolved));
    EXPECT_FALSE(player.canTap("footer/back"));

    // Counted from the password, the dialog is up at 0.4 s, the gauge is still missing at 2.7 s
    // and stands at half at 5.96 s.
    EXPECT_EQ(player.wait(0.2f).text("alart/label"), "Start installation.");
    EXPECT_FALSE(player.wait(2.3f).sees("gauge"));
    EXPECT_EQ(player.wait(3.26f).text("gauge/%"), "50%");
    EXPECT_TRUE(player.sees("gauge"));
    EXPECT_FALSE(player.settle().sees("gauge"));
    EXPECT_TRUE(player.sees("icon3/label"));
    EXPECT_EQ(player.tap("icon3").topView(), "GameLayer");
}

TEST_F(Store, AKillBeforeTheInstallationOnlyPutsItOff) {
    enterStorePassword(startAtPhone(SWEPT).tap("icon3")).wait(1);
    EXPECT_FALSE(isComplete(StoreAppInstalled));
    EXPECT_EQ(openPhone(player.restart()).wait(6.5f).tap("icon3").topView(), "GameLayer");
}

TEST_F(Store, IceCreamAndHeartComeUpOnlyAfterTheBroom) {
    const auto sixPresses = [&] {
        std::vector<int> shown;
        // Six presses are one more than the longer cycle of five, so the wrap to 0 shows in both
        // cases.
        for (int press = 0; press < 6; ++press) shown.push_back(player.tap("button1").node("1").getTag());
        return shown;
    };
    startAtPhone({.complete = {PhoneUnlocked}}).tap("icon3");
    EXPECT_THAT(sixPresses(), ElementsAre(0, 1, 2, 0, 1, 2));
    startAtPhone(SWEPT).tap("icon3");
    EXPECT_THAT(sixPresses(), ElementsAre(0, 1, 2, 3, 4, 0));
}

TEST_F(Store, CancellingASettlingAnswerLeavesItForTheNextOpening) {
    // The overlay is gone before the answer would have settled, or only after.
    for (const float pause : {0.0f, 0.2f}) {
        SCOPED_TRACE(pause);
        enterStorePassword(startAtPhone(SWEPT).tap("icon3")).wait(pause);
        EXPECT_TRUE(player.tapAt(BACKGROUND).wait(0.5f).canTap("footer/back"));
        EXPECT_FALSE(isComplete(StoreSolved));
        // No password is entered again: the store kept the cancelled answer and accepts it within
        // 0.4 s of reopening.
        player.tap("icon3").wait(0.4f);
        EXPECT_TRUE(isComplete(StoreSolved));
    }
}

TEST_F(Store, AFingerThatLeavesTheBackgroundAfterTheAcceptanceCancelsNothing) {
    enterStorePassword(startAtPhone(SWEPT).tap("icon3")).wait(0.2f).host().down(BACKGROUND);
    // Pressed 0.2 s after the password and lifted at 0.4 s, the touch spans the acceptance.
    player.wait(0.2f).host().up(BACKGROUND);
    ASSERT_TRUE(isComplete(StoreSolved));
    EXPECT_TRUE(player.wait(5).sees("gauge"));
}

using Prizes = PhoneTest;

TEST_F(Prizes, GlueWaitsForAPlayerWhoLeavesTooSoon) {
    startAtPhone({.complete = {PhoneUnlocked, BalloonGameWon}}).back().wait(1);
    EXPECT_THAT(player.items(), IsEmpty());
    EXPECT_THAT(player.tap("phone").closeZoom().items(), ElementsAre(ItemType::Glue));
    // Opening the phone once more must not hand out the glue again.
    EXPECT_FALSE(player.back().tap("phone").wait(1).hasOverlay("ItemViewLayer"));
}

}  // namespace
