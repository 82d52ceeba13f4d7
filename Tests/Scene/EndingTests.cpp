#include "Constants/MessageConstants.h"
#include "Constants/WebAddresses.h"
#include "Manager/SceneManager.h"
#include "Support/FaultyStorage.h"
#include "Support/GameTest.h"
#include "Support/Links.h"

namespace {

namespace Messages = MessageConstants::FrameLayer;

class Ending : public GameTest {
protected:
    using enum ItemType;

    static Save withOpenDoor() { return {.complete = {ConditionType::DoorSolved, ConditionType::DoorOpened}}; }

    /// One tap opens the door, and the next one begins the walk.
    Player& walkOut() { return player.open(Wall::Left, {"door", "open", "open"}); }
    /// Up to the start of the fade.
    void waitForTheEnding() {
        player.waitUntil("the ending", [&] { return player.scene() == "ClearScene"; });
    }
    void escape() {
        player.start(withOpenDoor());
        walkOut();
        waitForTheEnding();
    }
    void findAllBears() {
        player.start(Save{.held = {HuntFlower},
                          .used = {BearAtAngel, BearAtHatGiraffe, BearAtWindow, BearAtMouse, BearAtPostBox,
                                   BearAtWhiteBear, BearAtCakeBox, BearAtSeesaw}}
                         .inBearHunt());
        player.open(Wall::Left, {"window", "window"}).use(HuntFlower);
        waitForTheEnding();
    }
    void expectThePictureToFillTheScreen() {
        const Rect screen = Rect::at({}, director().getScreenSize());
        const Rect box = player.node("clear_back").getScreenBox();
        EXPECT_TRUE(box.contains(screen.origin()) && box.contains({screen.right(), screen.top()}));
    }
};

TEST_F(Ending, TheEscapeLeadsPastAReviewAndTheBearNoticeToTheChangedTitle) {
    escape();
    EXPECT_EQ(player.wait(2.1f).host().music().file, "stageclear.mp3");
    player.wait(10.8f);
    EXPECT_FALSE(player.canTap("sentence"));
    EXPECT_EQ(player.node("clear_back").getScale().x, 1.18f);

    player.wait(0.2f).tapAt({320, 568}).tap("review/title").settle();
    EXPECT_FALSE(player.sees("review") || player.sees("frame") || player.sees("ginger"));
    player.tap("sentence").wait(3.9f);
    EXPECT_TRUE(player.sees("frame/label"));
    EXPECT_FALSE(player.canTap("frame/title"));

    player.tap("Yes").tap("frame/title").wait(8);
    EXPECT_TRUE(player.sees("challenge"));
    EXPECT_EQ(player.host().music().file, "bgm_title.mp3");
    EXPECT_THAT(openedLinks(player), IsEmpty());
}

TEST_F(Ending, TheFirstRequestForAReviewOpensTheStoreAndIsNotRepeated) {
    escape();
    player.tap("sentence").tap("review/review").settle();
    EXPECT_THAT(openedLinks(player), ElementsAre(WebAddresses::STORE));
    EXPECT_TRUE(player.canTap("sentence"));

    player.kill();
    for (const auto& [name, bytes] : withOpenDoor().files()) player.disk.saves[name] = bytes;
    player.restart();
    walkOut();
    waitForTheEnding();
    player.tap("sentence").wait(1);
    EXPECT_TRUE(player.sees("frame"));
    EXPECT_FALSE(player.sees("review"));
}

TEST_F(Ending, TheBearNoticeSpeaksThePlayersLanguage) {
    const struct {
        Language language;
        std::string text, button;
    } cases[] = {
        {Language::English, Messages::EN_GINGER, "OK"},
        {Language::Japanese, "", ""},
        {Language::Korean, "곰 인형을 찾아 보자!\n\n타이틀 화면으로 돌아가서 플레이하자!", "Yes"},
    };
    for (const auto& [language, text, button] : cases) {
        SCOPED_TRACE(codeOf(language));
        player.options.language = language;
        escape();
        player.tap("sentence").tap("review/title").tap("sentence").wait(4.1f);
        EXPECT_EQ(player.text("text"), text);
        EXPECT_EQ(player.text("Yes"), button);
        EXPECT_EQ(player.sees("bonus"), language == Language::Japanese);
        EXPECT_LT(player.node("text").getScreenBox().width, 568) << "the icing under it";
    }
}

TEST_F(Ending, NineBearsLeadToThePicnicAndStartTheHuntAgain) {
    findAllBears();
    player.wait(9.9f);
    for (int frame = 0; frame < 20; ++frame) {
        player.host().frame();
        expectThePictureToFillTheScreen();
    }
    EXPECT_EQ(player.node("clear_back").getPosition(), (Vec2{-944, 1851}));

    player.tap("ginger").wait(1.9f);
    EXPECT_FALSE(player.sees("sentence") || player.canTap("review/title"));
    EXPECT_EQ(player.text("review/label"), Messages::EN_REVIEW);
    EXPECT_EQ(player.text("review/title"), "Boring");
    EXPECT_FALSE(player.wait(3).hasOverlay("FrameLayer"));
    EXPECT_EQ(player.tap("review/title").scene(), "TitleScene");

    player.launch();
    EXPECT_FALSE(isGot(BearAtSeesaw));
    EXPECT_TRUE(isGot(HuntApple));
}

TEST_F(Ending, AReviewLeadsToOneTitleAlsoWhenTheTitleButtonIsTappedMeanwhile) {
    for (const bool impatient : {false, true}) {
        SCOPED_TRACE(impatient);
        findAllBears();
        player.tap("ginger").tap("review/review").wait(0.5f);
        EXPECT_THAT(openedLinks(player), ElementsAre(WebAddresses::STORE));
        EXPECT_FALSE(player.canTap("review/review"));
        if (impatient) player.tap("review/title");

        player.wait(0.6f).tap("load").wait(4.1f);
        EXPECT_EQ(player.scene(), "GameScene");
        EXPECT_TRUE(SceneManager::getInstance()->currentScene->isRunning());
    }
}

TEST_F(Ending, AKillWhileItIsSavedLeavesAllOfItOrNone) {
    FaultyStorage storage;
    player.options.storage = &storage;
    for (int goodSteps = 0; goodSteps == 0 || storage.hasStruck(); ++goodSteps) {
        SCOPED_TRACE(goodSteps);
        storage.saves = withOpenDoor().files();
        player.restart();
        walkOut();
        storage.strikeAfter(goodSteps, FaultyStorage::Fault::Kill);
        waitForTheEnding();
        player.kill();
        storage.mend();

        player.launch();
        EXPECT_EQ(isBearHunt(), isGot(HuntApple));
    }
    EXPECT_TRUE(isBearHunt());
    player.kill();
}

}  // namespace
