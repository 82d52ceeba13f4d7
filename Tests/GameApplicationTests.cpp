/*
 * Launches the whole game on the headless host and checks what passes between the two: the first
 * scene and its music, reminders, saves, vibration, message boxes and methods called by name.
 * Outgoing calls are read from the host's list of events, and incoming ones are made through
 * background, foreground and the table of entries. A restart begins a new run, which shows what
 * the last one had saved or takes up another language.
 */
#include "Manager/DataManager.h"
#include "Manager/Launched.h"
#include "Manager/TimeManager.h"
#include "NativeLauncher.h"

// No screen includes these, so this is where they are compiled.
#include "Constants/UnusedConstants.h"
#include "Constants/UnusedObjectConstants.h"

using testing::ElementsAre, testing::IsEmpty;

namespace {

class Application : public Launched {
protected:
    static host::Event hostCall(const std::string& method, engine::MethodTable::Arguments arguments) {
        return {.kind = host::Event::Kind::Host, .method = method, .args = arguments};
    }
    // Events that were waiting before the action are thrown away first, so the result holds just
    // what the action caused.
    std::vector<host::Event> eventsOf(const std::function<void()>& action) {
        host->takeEvents();
        action();
        return host->takeEvents();
    }
};

TEST_F(Application, LaunchesIntoTheTitleWithItsMusicReady) {
    EXPECT_EQ(director().getScene(), scenes()->currentScene->getParent());
    EXPECT_EQ(scenes()->getSceneType(), SceneType::Title);
    EXPECT_THAT(host->preloadedSounds(), testing::IsSupersetOf({"stageclear.mp3", "bgm_game.mp3", "bgm_title.mp3"}));
    EXPECT_TRUE(host->keepsScreenOn());
}

TEST_F(Application, LeavesTheHintAsAReminderUntilTheGameIsCleared) {
    package("Hint_English.csv", "id,text,fileName,conditionId,conditionKey,isOpen\n3001,Look* then tap *,,2002,x,0");
    restart();
    const host::Event withdrawal = hostCall("deletePush", {1});
    // The old reminder is withdrawn before the new one is pushed, so two never stand side by side.
    // The hint's first star arrives as a comma and the second stays a star.
    EXPECT_THAT(eventsOf([&] { host->background(); }),
                ElementsAre(withdrawal, hostCall("push", {std::string("Look, then tap *"), 8, 1})));
    EXPECT_FALSE(director().areFramesRunning());
    EXPECT_THAT(eventsOf([&] { host->foreground(); }), ElementsAre(withdrawal));
    EXPECT_TRUE(director().areFramesRunning());

    // With the game cleared the withdrawal still goes out, but no new reminder follows it.
    progress()->complateCondition(ConditionType::GameCleared);
    EXPECT_THAT(eventsOf([&] { host->background(); }), ElementsAre(withdrawal));
}

TEST_F(Application, SavesOnLeavingAlsoOnAHostWithoutNotifications) {
    // The host knows neither method, and the failed calls must not keep the save from being
    // written. The key is still there after the restart only if it was.
    restart({.lacking = {"deletePush", "push"}});
    item(ItemType::Key)->obtainItem();
    host->background();
    restart();
    EXPECT_TRUE(item(ItemType::Key)->isGet());
}

TEST_F(Application, IgnoresASceneChangeDuringAnother) {
    scenes()->sceneWithFade(SceneType::Credit);
    const Node* incoming = scenes()->currentScene;
    host->wait(1);
    // One second in, the first fade is still running. The second request must not even build its
    // scene, since building the ending would mark the game as cleared.
    scenes()->sceneWithFade(SceneType::Clear);
    EXPECT_EQ(scenes()->currentScene.get(), incoming);
    EXPECT_FALSE(holds(ConditionType::GameCleared)) << "the ending was built";

    // 2.1 s after the first request the fade is over and a change is accepted again.
    host->wait(1.1f);
    scenes()->sceneWithFade(SceneType::Title);
    EXPECT_EQ(scenes()->getSceneType(), SceneType::Title);
}

TEST_F(Application, VibratesUnlessSwitchedOff) {
    EXPECT_THAT(eventsOf(NativeLauncher::vibration), ElementsAre(testing::Field(&host::Event::method, "vibration")));
    DataManager::getInstance()->saveVibFlg(false);
    EXPECT_THAT(eventsOf(NativeLauncher::vibration), IsEmpty());
}

TEST_F(Application, AnswersTheHost) {
    (*game.entries().find("showAlert", "(Ljava/lang/String;)V"))({std::string("Saved")});
    EXPECT_THAT(host->messageBoxes(), ElementsAre(host::Headless::MessageBox{.title = "Saved", .message = ""}));
    for (const Language language : {Language::Korean, Language::Japanese}) {
        // The language is given at launch, so each one needs a restart.
        restart({.language = language});
        EXPECT_EQ(std::get<bool>((*game.entries().find("isJapan", "()Z"))({})), language == Language::Japanese);
    }
}

TEST_F(Application, WritesAndReadsTimes) {
    const TimeManager* time = TimeManager::getInstance();
    // Hours are neither padded nor wrapped: 3725 is 3600 + 2 * 60 + 5, and 360059 is 100 full
    // hours and 59 seconds.
    for (const auto& [seconds, text] : {std::pair{0, "0:00:00"}, {3725, "1:02:05"}, {360059, "100:00:59"}}) {
        EXPECT_EQ(time->toTime(seconds), text);
    }
    const std::string date = time->toString(TimeManager::RELEASE_DATE);
    // Written out and read back, the date must give the same number, so both directions have to
    // agree on the format and the time zone. Text that is no date gives 0.
    EXPECT_EQ(time->toUnixTime(date.c_str(), TimeManager::formatList::DEFALUT), TimeManager::RELEASE_DATE);
    EXPECT_EQ(time->toUnixTime("soon", TimeManager::formatList::DEFALUT), 0);
}

}  // namespace
