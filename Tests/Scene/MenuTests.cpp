/*
 * Covers the menu, what opens from it and what it keeps locked meanwhile. Whether a menu button
 * can be tapped tells if the menu is open and uncovered, and a swipe from the right edge tells if
 * the memo pad is enabled. The host gathers sounds and calls to the platform as events, and taking
 * them empties the list, so a look covers what has happened since the last one. Settings builds on
 * the Menu fixture and begins with the settings already open.
 */
#include "Constants/WebAddresses.h"
#include "Manager/DataManager.h"
#include "Manager/MemoManager.h"
#include "NativeLauncher.h"
#include "Support/GameTest.h"

namespace {

using enum ConditionType;
using host::Event;
using testing::Field;

class Menu : public GameTest {
protected:
    bool swipeOpensTheMemoPad() { return player.drag({{630, 600}, {500, 600}}).hasOverlay("MemoLayer"); }
    /// Of the calls since the last look at the events.
    std::vector<Event> callsOf(const std::string& method) {
        // This takes the events of other methods too, and they are lost: two methods cannot be
        // asked about one after the other for the same tap.
        auto events = player.host().takeEvents();
        std::erase_if(events, [&](const Event& event) { return event.method != method; });
        return events;
    }
};

TEST_F(Menu, KeepsTheRoomAndTheEdgeSwipeOutOfReachUntilItIsClosed) {
    player.start().tap("menu");
    EXPECT_FALSE(player.canTap("right"));
    EXPECT_FALSE(swipeOpensTheMemoPad());
    EXPECT_THAT(player.tap("close").heard(), ElementsAre("yes.mp3", "no.mp3"));
    EXPECT_TRUE(player.canTap("right"));
    EXPECT_TRUE(swipeOpensTheMemoPad());
}

TEST_F(Menu, StaysOpenUnderWhatItOpens) {
    const struct {
        const char *button, *overlay, *wayOut;
    } cases[] = {{"hint", "HintViewLayer", "close"},
                 {"setting", "SettingLayer", "close"},
                 {"retry", "FrameLayer", "No"},
                 {"memo", "MemoLayer", "obj/close"}};
    player.start({.complete = {OutletSolved}}).tap("menu");
    for (const auto& [button, overlay, wayOut] : cases) {
        SCOPED_TRACE(button);
        EXPECT_TRUE(player.tap(button).settle().hasOverlay(overlay));
        // review is a button of the menu itself, so it shows first that the overlay covers the
        // menu and then, after the way out, that the menu is still open.
        EXPECT_FALSE(player.canTap("review"));
        EXPECT_FALSE(player.tap(wayOut).wait(0.5f).hasOverlay(overlay));
        EXPECT_TRUE(player.canTap("review"));
    }
    // Closing the pad that was opened from the menu must not enable the swipe while the menu is
    // still there.
    EXPECT_FALSE(swipeOpensTheMemoPad());
    // The question about a restart was answered with No, so the progress has to be untouched.
    EXPECT_TRUE(isComplete(OutletSolved));
}

TEST_F(Menu, LinksLeadToTheirPages) {
    const std::pair<const char*, std::string> links[] = {{"review", WebAddresses::STORE},
                                                         {"otherApp", WebAddresses::DEVELOPER},
                                                         {"aboutAs", WebAddresses::DEVELOPER},
                                                         {"share", WebAddresses::SOCIAL},
                                                         {"line", WebAddresses::MESSAGING}};
    player.start().tap("menu");
    for (const auto& [button, address] : links) {
        player.tap(button);
        // The events are emptied with each look, so this also shows that the tap opened one page
        // and no second one.
        EXPECT_THAT(callsOf("jumpUrl"), ElementsAre(Field(&Event::args, ElementsAre(address)))) << button;
    }
}

TEST_F(Menu, AsksBeforeARestartInThePlayersLanguage) {
    const std::pair<Language, const char*> questions[] = {
        {Language::English, "Saved game data will be deleted.\n\nIs it ok?"},
        {Language::Korean, "그 동안의 데이터는 사라집니다.\n\n진행하시겠습니까?"},
        {Language::Japanese, ""}};
    for (const auto& [language, question] : questions) {
        player.options.language = language;
        // In Japanese the label is empty and the node restart is seen in its place.
        EXPECT_EQ(player.start().tap("menu").tap("retry").wait(0.1f).text("text"), question);
        EXPECT_EQ(player.sees("restart"), language == Language::Japanese);
    }
}

TEST_F(Menu, ARestartLeavesNothingOfTheOldGame) {
    player.start({.complete = {CablePluggedIn}, .held = {ItemType::Umbrella}});
    player.select(ItemType::Umbrella).open(Wall::Front, {"chocolate", "concent"}).back();
    // Unless some time has been counted by now, the zeros expected after the restart would prove
    // nothing.
    ASSERT_GT(DataManager::getInstance()->getTime(), 0);
    player.tap("menu").tap("retry").tap("Yes");
    // The old scene is still fading out, and must not store its counts over the fresh ones.
    player.wait(1).host().background();
    player.host().foreground();
    EXPECT_EQ(player.wait(2).host().music().file, "bgm_title.mp3");
    EXPECT_EQ(DataManager::getInstance()->getTime(), 0);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 0);

    player.tap("load").tap("skip").wait(1);
    EXPECT_EQ(player.topView(), "HomeLayer");
    EXPECT_EQ(heldItem(), ItemType{});
    EXPECT_THAT(player.items(), IsEmpty());
    // Asked again after a restart, to see that the item is gone from the disk and not just from
    // memory.
    EXPECT_THAT(player.restart().items(), IsEmpty());
    EXPECT_FALSE(isComplete(CablePluggedIn));
}

// A menu enables the pad as it goes, also when it goes with its scene.
TEST_F(Menu, TheNextGameStartsWithTheMemoPadDisabled) {
    const auto playAgain = [this] {
        player.tap("load").waitUntil("the play screen", [this] { return player.scene() == "GameScene"; });
        // Asked as soon as the play screen is the current scene, before settle() lets it go on: a
        // menu that went with an earlier scene must not have left the pad enabled.
        EXPECT_FALSE(MemoManager::getInstance()->enabled);
        player.settle();
    };
    // This way to the title keeps the game, so the umbrella is still there and the swipe works
    // once the room has settled.
    player.start({.held = {ItemType::Umbrella}}).tap("menu").tap("back");
    playAgain();
    EXPECT_THAT(player.items(), ElementsAre(ItemType::Umbrella));
    EXPECT_TRUE(swipeOpensTheMemoPad());

    // This way deletes the game, so the next one begins with the tutorial, and the swipe stays
    // disabled under it.
    player.tap("obj/close").settle().tap("menu").tap("retry").tap("Yes");
    playAgain();
    EXPECT_TRUE(player.hasOverlay("TutorialLayer"));
    EXPECT_FALSE(swipeOpensTheMemoPad());
}

class Settings : public Menu {
protected:
    // Takes the events of the way here, so that a test meets those of its own taps.
    Settings() { player.start().tap("menu").tap("setting").host().takeEvents(); }

    bool isOn(const std::string& row) {
        // The wait gives the button time to arrive. It rests at x = 115 when the switch is on and
        // at 48 when it is off, and has to agree with the picture.
        const bool on = player.wait(0.3f).sees(row + "/on");
        EXPECT_EQ(player.node(row + "/button").getPosition(), Vec2(on ? 115 : 48, 53)) << row;
        return on;
    }
};

TEST_F(Settings, TakeEffectWithTheTapThatChangesThem) {
    const auto click = [](const char* file, float volume) { return Event{Event::Kind::Effect, file, volume}; };
    // The tap that switches the effects off is already silent itself: no event may have a volume
    // above 0. The next tap switches them on and is heard at once.
    EXPECT_THAT(player.tap("se").host().takeEvents(), Not(Contains(Field(&Event::volume, testing::Gt(0)))));
    EXPECT_THAT(player.tap("se").host().takeEvents(), Contains(click("yes.mp3", 0.5f)));

    EXPECT_EQ(player.tap("bgm").host().music().volume, 0);
    EXPECT_EQ(player.tap("bgm").host().music().volume, 0.5f);
    // These are the two taps on bgm; the vibrations of the taps on se went with the events taken
    // above.
    EXPECT_EQ(callsOf("vibration").size(), 2);

    // Neither the tap that switches vibration off nor the one after it vibrates, while the tap
    // that switches it on again does.
    player.tap("vib").tap("se");
    EXPECT_THAT(callsOf("vibration"), IsEmpty());
    player.tap("vib");
    EXPECT_EQ(callsOf("vibration").size(), 1);
}

TEST_F(Settings, ADoubleTapFlipsASwitchOnceAndItStaysSoAfterAKill) {
    for (const std::string flipped : {"se", "bgm", "vib"}) {
        // Found beforehand, so that both taps follow each other at once on the same spot. If the
        // second one counted, the switch would be on again.
        const Vec2 point = *player.pointOn(&player.node(flipped));
        EXPECT_TRUE(isOn(flipped)) << flipped;
        player.tapAt(point).tapAt(point);
        EXPECT_FALSE(isOn(flipped)) << flipped;
        // The restart also leaves the settings open for the next switch in the list.
        player.restart().tap("menu").tap("setting");
        EXPECT_FALSE(isOn(flipped)) << flipped;
    }
    EXPECT_EQ(player.host().music().volume, 0);
}

}  // namespace

TEST_F(Menu, SaysInThePlayersLanguageWhenAPageCannotBeOpened) {
    const std::pair<Language, const char*> messages[] = {{Language::English, "The page could not be opened."},
                                                         {Language::Japanese, "ページを開けませんでした。"},
                                                         {Language::Korean, "페이지를 열 수 없습니다."}};
    player.options.opensLinks = false;
    for (const auto& [language, message] : messages) {
        player.options.language = language;
        // The notice is not there yet when the tap is over, but 0.1 seconds later it is.
        EXPECT_FALSE(player.start().tap("menu").tap("review").hasOverlay("FrameLayer"));
        EXPECT_EQ(player.wait(0.1f).text("text"), message);
    }
    // Pages that fail while the player reads it add nothing to read.
    (*NativeLauncher::entries().find("linkNotOpened", "()V"))({});
    // One tap on Yes has to clear the screen; a second notice, raised by the call above, would
    // still be there.
    EXPECT_FALSE(player.tap("Yes").wait(0.5f).hasOverlay("FrameLayer"));
    EXPECT_TRUE(player.canTap("review"));
}
