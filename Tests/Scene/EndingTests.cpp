/*
 * Plays the two endings through: the walk out of the opened door, and the gift that brings out the
 * ninth bear. escape() and findAllBears() start from a save just before the end, take the last
 * steps and return as soon as ClearScene is the current scene, so the waits in the tests count
 * from there. The tests then follow the music, the picture, the request for a review, the notice
 * about the bears and the way back to the title, and look at what has been saved by then.
 */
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

    // The door's two conditions are added to whatever the caller passes, so a test can bring
    // progress of its own.
    static Save withOpenDoor(std::vector<ConditionType> complete = {}) {
        complete.insert(complete.end(), {ConditionType::DoorSolved, ConditionType::DoorOpened});
        return {.complete = complete};
    }
    /// The ninth bear waits for the flower that is held.
    static Save withEightBears(std::vector<ConditionType> complete = {}, std::vector<ItemType> used = {}) {
        // BearAtElephant is the one left out; findAllBears() brings it out with the flower.
        used.insert(used.end(), {BearAtAngel, BearAtHatGiraffe, BearAtWindow, BearAtMouse, BearAtPostBox,
                                 BearAtWhiteBear, BearAtCakeBox, BearAtSeesaw});
        return Save{.complete = complete, .held = {HuntFlower}, .used = used}.inBearHunt();
    }

    /// One tap opens the door, and the next one begins the walk.
    Player& walkOut() { return player.open(Wall::Left, {"door", "open", "open"}); }
    /// Up to the start of the fade.
    void waitForTheEnding() {
        player.waitUntil("the ending", [&] { return player.scene() == "ClearScene"; });
    }
    void escape(const Save& save = withOpenDoor()) {
        player.start(save);
        walkOut();
        waitForTheEnding();
    }
    void findAllBears(const Save& save = withEightBears()) {
        player.start(save);
        player.open(Wall::Left, {"window", "window"}).use(HuntFlower);
        waitForTheEnding();
    }
    void expectThePictureToFillTheScreen() {
        const Rect screen = Rect::at({}, director().getScreenSize());
        const Rect box = player.node("clear_back").getScreenBox();
        // Both boxes lie square to the axes, so two opposite corners inside the picture mean that
        // the whole screen is.
        EXPECT_TRUE(box.contains(screen.origin()) && box.contains({screen.right(), screen.top()}));
    }
};

TEST_F(Ending, TheEscapeLeadsPastAReviewAndTheBearNoticeToTheChangedTitle) {
    escape();
    EXPECT_EQ(player.wait(2.1f).host().music().file, "stageclear.mp3");
    // Together with the 2.1 seconds above this makes 12.9, when the picture has its full scale but
    // the sentence cannot be tapped yet. The next 0.2 seconds bring it within reach.
    player.wait(10.8f);
    EXPECT_FALSE(player.canTap("sentence"));
    EXPECT_EQ(player.node("clear_back").getScale().x, 1.18f);

    // After an escape, the title button of the review request leads back to the picture and not to
    // the title, and the sentence can be tapped a second time.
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
    // tap() itself waits until the sentence can be tapped, which takes about 13 seconds from here.
    player.tap("sentence").tap("review/review").settle();
    EXPECT_THAT(openedLinks(player), ElementsAre(WebAddresses::STORE));
    EXPECT_TRUE(player.canTap("sentence"));

    player.kill();
    // The save is laid over the disk file by file instead of replacing it, so whatever else the
    // game has stored, such as that a review was asked for, is still there at the restart.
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
        // In Japanese the label and the button carry no text, and the node bonus is seen instead.
        EXPECT_EQ(player.text("text"), text);
        EXPECT_EQ(player.text("Yes"), button);
        EXPECT_EQ(player.sees("bonus"), language == Language::Japanese);
        EXPECT_LT(player.node("text").getScreenBox().width, 568) << "the icing under it";
    }
}

TEST_F(Ending, ThroughTheDoorTheCakeLooksAsTheRoomLeftIt) {
    // Looks for the cake, the bomb and the opened bomb below a path prefix: empty for the room
    // itself, clear_back/door/ for the view in the ending's picture. Both places can so be held to
    // the same three answers.
    const auto cake = [&](const std::string& in) {
        return std::vector{player.sees(in + "cake"), player.sees(in + "bomb"), player.sees(in + "bomb/open")};
    };
    // Blown open at the escape; at the end of the hunt holding the box of dynamite, unscrewed and emptied.
    const Save escaped = withOpenDoor({ConditionType::BalloonShot});
    player.start(escaped).open(Wall::Right);
    EXPECT_THAT(cake(""), ElementsAre(true, false, false));
    escape(escaped);
    player.wait(3);
    EXPECT_THAT(cake("clear_back/door/"), ElementsAre(true, false, false));

    const Save huntOver = withEightBears({ConditionType::HuntBalloonShot}, {HuntScrewdriver});
    player.start(huntOver).open(Wall::Right);
    EXPECT_THAT(cake(""), ElementsAre(true, true, true));
    findAllBears(huntOver);
    player.wait(3);
    EXPECT_THAT(cake("clear_back/door/"), ElementsAre(true, true, true));
}

TEST_F(Ending, NineBearsLeadToThePicnicAndStartTheHuntAgain) {
    findAllBears();
    player.wait(9.9f);
    // Stepped frame by frame, because a gap at the edge may last a single frame, which a longer
    // wait would pass over. By the end of these frames the picture has come to rest.
    for (int frame = 0; frame < 20; ++frame) {
        player.host().frame();
        expectThePictureToFillTheScreen();
    }
    EXPECT_EQ(player.node("clear_back").getPosition(), (Vec2{-944, 1851}));

    player.tap("ginger").wait(1.9f);
    EXPECT_FALSE(player.sees("sentence") || player.canTap("review/title"));
    EXPECT_EQ(player.text("review/label"), Messages::EN_REVIEW);
    EXPECT_EQ(player.text("review/title"), "Boring");
    // The bear notice that follows an escape does not come after the hunt: three more seconds
    // bring no FrameLayer, and the title button goes straight to the title.
    EXPECT_FALSE(player.wait(3).hasOverlay("FrameLayer"));
    EXPECT_EQ(player.tap("review/title").scene(), "TitleScene");

    // After a new launch the answers come from the disk: the bears are gone again and the apple is
    // back.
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
        // If both buttons had led to a title of their own, the later change would show here as a
        // wrong scene or as a current scene that is not running.
        EXPECT_TRUE(SceneManager::getInstance()->currentScene->isRunning());
    }
}

TEST_F(Ending, AKillWhileItIsSavedLeavesAllOfItOrNone) {
    FaultyStorage storage;
    player.options.storage = &storage;
    // Each round lets one more storage step succeed before the kill: with 0 the first step fails,
    // with 1 the second, and so on. The loop ends after the first round in which nothing struck,
    // so the whole ending was saved. Before round 0 nothing can have struck yet, hence the extra
    // condition.
    for (int goodSteps = 0; goodSteps == 0 || storage.hasStruck(); ++goodSteps) {
        SCOPED_TRACE(goodSteps);
        storage.saves = withOpenDoor().files();
        player.restart();
        walkOut();
        // Armed after the taps on the door, so that what they save is not counted among the steps.
        storage.strikeAfter(goodSteps, FaultyStorage::Fault::Kill);
        waitForTheEnding();
        player.kill();
        storage.mend();

        player.launch();
        // Either the old game or a complete new hunt may come back; a hunt without its apple would
        // be a save torn in two.
        EXPECT_EQ(isBearHunt(), isGot(HuntApple));
    }
    EXPECT_TRUE(isBearHunt());
    // The player belongs to the fixture and outlives the storage, which is local to this test, so
    // the game has to end first.
    player.kill();
}

}  // namespace
