/*
 * Drives the title screen as a player would and checks what can be seen, tapped and heard at set
 * moments after a launch. The fixture puts a save with one met condition and one held item on the
 * disk, and launches again to learn whether that progress has survived. Waits add up from the
 * launch or from the last tap, so changing an early one shifts the moment of each later check in
 * the same test.
 */
#include "Constants/MessageConstants.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scene/LineAt.h"
#include "Support/GameTest.h"
#include "Support/Links.h"

namespace {

class Title : public GameTest {
protected:
    void launchWithProgress() {
        player.disk.saves = Save{.complete = {ConditionType::PostBoxSolved}, .held = {ItemType::Honey}}.files();
        player.launch();
    }
    void waitForTheRoom() {
        player.waitUntil("the room", [&] { return player.scene() == "GameScene"; }).settle();
    }
    bool keepsProgressOverARestart() {
        // The launch has to come first, so that the condition comes from what the disk holds and
        // not from the game that was running.
        player.launch();
        return ProgressManager::getInstance()->getCondition(ConditionType::PostBoxSolved)->isComplate();
    }
};

TEST_F(Title, ComesOutOfTheWhiteAndOnlyThenTakesATapAnywhere) {
    player.launch().wait(0.1f);
    // This test taps at 5.5 seconds, and a launch without this call has LineAt open at 5.3
    // seconds, as the promotion test below shows.
    DataManager::getInstance()->saveLineAt();
    EXPECT_EQ(player.host().music().file, "bgm_title.mp3");
    EXPECT_GT(player.node("fade").getOpacity(), 200);

    player.wait(2.8f);
    EXPECT_FALSE(player.sees("fade") || player.sees("name"));
    player.wait(2.4f);
    EXPECT_EQ(player.node("name").getOpacity(), 255);
    // By now 5.3 seconds have passed and the name is fully opaque, yet taps count only from the
    // check at 5.5 seconds.
    EXPECT_FALSE(player.sees("challenge") || player.sees("titleChange") || player.canTap("fade"));

    player.wait(0.2f);
    EXPECT_TRUE(player.canTap("new") && player.canTap("load"));
    // Without progress a tap beside the buttons starts the game too, and does so without a sound.
    player.tapAt({320, 568});
    EXPECT_THAT(player.heard(), IsEmpty());
    waitForTheRoom();
}

TEST_F(Title, ContinueWorksDuringTheIntroAndShutsOutEveryOtherTap) {
    launchWithProgress();
    // The result is used unchecked, so the point must be taken while the button is still within
    // reach, before "load" is tapped.
    const Vec2 newGame = *player.pointOn(&player.node("new"));
    player.tap("load").wait(1.5f).tapAt(newGame);
    // A tap on "new" that got through would have added a second yes.mp3.
    EXPECT_THAT(player.heard(), ElementsAre("yes.mp3"));
    EXPECT_EQ(player.scene(), "TitleScene");

    waitForTheRoom();
    EXPECT_THAT(player.items(), ElementsAre(ItemType::Honey));
    EXPECT_EQ(player.wait(1).host().music().file, "bgm_game.mp3");
}

TEST_F(Title, ANewGameErasesProgressOnlyOnYes) {
    for (const std::string answer : {"No", "close", "Yes"}) {
        SCOPED_TRACE(answer);
        launchWithProgress();
        player.tap("new").wait(0.5f);
        EXPECT_FALSE(player.canTap(answer)) << "a double tap must not answer";
        player.tap(answer).wait(0.1f);
        EXPECT_FALSE(player.hasOverlay("FrameLayer"));

        const bool agreed = answer == "Yes";
        // The first sound belongs to the tap on "new", the second to the answer.
        EXPECT_THAT(player.heard(), ElementsAre("yes.mp3", agreed ? "yes.mp3" : "no.mp3"));
        EXPECT_EQ(player.wait(2).scene(), agreed ? "GameScene" : "TitleScene");
        // This launches the game again, so it has to stay the last check of the round.
        EXPECT_EQ(keepsProgressOverARestart(), !agreed);
    }
}

TEST_F(Title, TheConfirmationIsAPictureInJapaneseAndEnglishElsewhere) {
    for (const Language language : {Language::English, Language::Japanese, Language::Korean}) {
        SCOPED_TRACE(codeOf(language));
        player.options.language = language;
        player.launch().tap("new").settle();
        const bool japanese = language == Language::Japanese;
        // Korean shares the English text. Japanese leaves the labels empty and shows the pictures
        // checked below instead.
        EXPECT_EQ(player.text("text"), japanese ? "" : MessageConstants::FrameLayer::EN_NEW_GAME);
        EXPECT_EQ(player.text("No"), japanese ? "" : "No");
        EXPECT_EQ(player.sees("restart"), japanese);
        EXPECT_EQ(player.sees("No/image"), japanese);
    }
}

TEST_F(Title, AfterAnEscapeItAnnouncesTheHuntOnceTheFadeIsOver) {
    // The time counts from the tap on "back": the announcement is still to come at 4.9 seconds and
    // is there at 7.1.
    player.start(Save{}.inBearHunt()).tap("header/menu").tap("back").wait(4.9f);
    EXPECT_TRUE(player.sees("titleChange"));
    EXPECT_FALSE(player.sees("challenge"));
    player.wait(2.2f);
    EXPECT_TRUE(player.sees("challenge"));
    EXPECT_FALSE(player.sees("name"));
}

TEST_F(Title, ThePromotionComesOnceAndStaysUntilItIsClosed) {
    player.launch().wait(5.3f);
    ASSERT_TRUE(player.hasOverlay("LineAt"));
    EXPECT_FALSE(player.canTap("close"));

    // Two taps open the link twice, which shows that following it does not close the promotion.
    player.tap("image").tap("image");
    EXPECT_THAT(openedLinks(player), ElementsAre(LineAt::ACCOUNT_URL, LineAt::ACCOUNT_URL));
    EXPECT_FALSE(player.canTap("load"));
    player.tap("close").wait(0.75f);
    EXPECT_TRUE(player.canTap("load"));

    // Six seconds is past the 5.3 at which the first launch already showed it, so its absence
    // means that it has been spent.
    EXPECT_FALSE(player.launch().wait(6).hasOverlay("LineAt"));
}

TEST_F(Title, ThePromotionIsNotSpentOnATitleThatIsFadingAwayOrUnderADialog) {
    for (const char* button : {"load", "new"}) {
        // The check falls 5.5 seconds after the launch, when an untouched title would already show
        // the promotion.
        EXPECT_FALSE(player.launch().wait(4).tap(button).wait(1.5f).hasOverlay("LineAt")) << button;
    }
    // It still comes on this third launch, so neither of the two before has used it up.
    EXPECT_TRUE(player.launch().wait(6).hasOverlay("LineAt"));
}

TEST_F(Title, TheSplashLeadsHereByItselfAndTheCreditsOnATap) {
    player.launch();
    SceneManager::getInstance()->sceneWithFade(SceneType::Splash);
    EXPECT_TRUE(player.wait(2.9f).sees("splash"));
    EXPECT_EQ(player.wait(0.2f).scene(), "TitleScene");

    player.settle();
    SceneManager::getInstance()->sceneWithFade(SceneType::Credit);
    // The tap at 2.8 seconds comes too early: a second later the credits are still there, and only
    // the next tap leaves them.
    EXPECT_EQ(player.wait(2.8f).tapAt({320, 568}).wait(1).scene(), "CreditScene");
    EXPECT_EQ(player.tapAt({320, 568}).scene(), "TitleScene");
}

}  // namespace
