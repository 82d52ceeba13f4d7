#include "Constants/MessageConstants.h"
#include "Constants/WebAddresses.h"
#include "Manager/DataManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Support/FaultyStorage.h"
#include "Support/GameTest.h"
#include "Support/Links.h"

namespace {

namespace Messages = MessageConstants::FrameLayer;

class Ending : public GameTest {
protected:
    static void requestEnding() { SceneManager::getInstance()->sceneWithFade(SceneType::Clear); }
    static Item* item(ItemType id) { return ItemManager::getInstance()->getItem(id); }
    static bool isCleared() {
        return ProgressManager::getInstance()->getCondition(ConditionType::GameCleared)->isComplate();
    }

    void escape() {
        player.start();
        requestEnding();
    }
    void findAllBears() {
        player.start(Save{}.inBearHunt());
        for (Item* each : ItemManager::getInstance()->getItems()) {
            if (isBear(each->getType())) each->obtainItem();
        }
        requestEnding();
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

    player.restart();
    requestEnding();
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
        DataManager::getInstance()->saveReviewFlg();
        player.tap("sentence").wait(4.1f);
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
    EXPECT_FALSE(item(ItemType::BearAtSeesaw)->isGet());
    EXPECT_TRUE(item(ItemType::HuntApple)->isGet());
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
        storage.saves = Save{}.files();
        player.launch();
        storage.strikeAfter(goodSteps, FaultyStorage::Fault::Kill);
        requestEnding();
        player.kill();
        storage.mend();

        player.launch();
        EXPECT_EQ(isCleared(), item(ItemType::HuntApple)->isGet());
    }
    EXPECT_TRUE(isCleared());
    player.kill();
}

}  // namespace
