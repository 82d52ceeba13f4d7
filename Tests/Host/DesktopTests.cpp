/*
 * Checks the desktop parts of the host one by one: opening links, choosing a language, fitting the
 * design into a window, passing on SDL input and sending a reminder. What lies outside the program
 * is replaced by things the tests control: a shell script as link opener, environment variables,
 * hand-made SDL events and a private D-Bus daemon. Work done by other processes is polled for
 * before its results are examined.
 */
#include <gmock/gmock.h>

#include "Engine/EditBox.h"
#include "Engine/Files.h"
#include "Engine/Scene.h"
#include "Host/Desktop/Environment.h"
#include "Host/Desktop/Input.h"
#include "Host/Desktop/LinkOpener.h"
#include "Host/Desktop/Reminder.h"
#include "Host/Headless/Headless.h"
#include "Support/LogLines.h"
#include "Support/Process.h"

using namespace engine;
using namespace host;
using testing::ElementsAre, testing::HasSubstr;

namespace {

constexpr Size DESIGN{640, 1136};

}  // namespace

TEST(Desktop, OpensNothingButWebLinks) {
    for (const char* url : {"https://example.org/a?b=c&d", "http://example.org"}) EXPECT_TRUE(isWebLink(url)) << url;
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "httpx://a", " https://a",
                            "https://a --flag", "/https://a"}) {
        EXPECT_FALSE(isWebLink(url)) << url;
    }
}

// The opener is a stand-in on the path, which notes what it was asked to open.
TEST(Desktop, TellsOfEachPageThatCouldNotBeOpenedWhenItsOpenerHasEnded) {
    // A null warning stands for success, a null opener for none on the path. A shell that kills
    // itself with SIGTERM, signal 15, is reported as 128 + 15 = 143. The last case has a working
    // opener, so its warning can come only from the check of the address.
    const struct {
        const char *opener, *url, *warning;
    } cases[] = {
        {"exit 0", "https://example.org/a?b=c&d", nullptr},
        {"exit 3", "https://example.org/", "could not open https://example.org/: xdg-open ended with status 3"},
        {"kill $$", "https://example.org/", "could not open https://example.org/: xdg-open ended with status 143"},
        {nullptr, "https://example.org/", "could not open https://example.org/: cannot start xdg-open"},
        {"exit 0", "file:///etc/passwd", "not a web address: file:///etc/passwd"},
    };
    const TempFolder folder;
    // With just this folder on the path, no real xdg-open can start. The script needs no path:
    // /bin/sh is given in full, and echo, kill and exit are built into the shell.
    setenv("PATH", folder.path().c_str(), true);
    for (const auto& [opener, url, warning] : cases) {
        SCOPED_TRACE(opener ? opener : "no opener");
        // An old note would pass for proof of opening, and an old script would stand in where none
        // should be found.
        std::filesystem::remove_all(folder / "asked");
        std::filesystem::remove(folder / LinkOpener::OPENER);
        if (opener) {
            folder.write(LinkOpener::OPENER, "#!/bin/sh\necho \"$1\" >\"${0%/*}/asked\"\n" + std::string(opener));
            std::filesystem::permissions(folder / LinkOpener::OPENER, std::filesystem::perms::owner_all);
        }
        LogLines log;
        LinkOpener links;
        links.open(url);
        int failures = 0;
        // Failures are added up over all polls, so one taken before the last poll still counts.
        ASSERT_TRUE(eventually([&] {
            failures += links.takeFailures();
            return !links.isBusy();
        }));
        if (warning) {
            EXPECT_EQ(failures, 1);
            EXPECT_THAT(log.take(LogLines::Level::Warning), ElementsAre(HasSubstr(warning)));
        } else {
            EXPECT_EQ(failures, 0);
            EXPECT_EQ(folder.read("asked"), std::string(url) + '\n');
        }
    }
}

TEST(Desktop, TakesTheLanguageFromTheLocale) {
    struct Case {
        const char *list, *all, *fallback;
        Language language;
    };
    unsetenv("LC_MESSAGES");
    // Empty counts as unset. LANGUAGE goes before LANG, and LC_ALL hides LANG even when its own
    // de_DE leads to English. kok_IN begins with ko but is not Korean.
    for (const auto& [list, all, fallback, language] : std::vector<Case>{{"", "", "", Language::English},
                                                                         {"", "", "ja_JP.UTF-8", Language::Japanese},
                                                                         {"", "", "kok_IN", Language::English},
                                                                         {"", "de_DE", "ja_JP", Language::English},
                                                                         {"ko:en", "", "ja_JP", Language::Korean}}) {
        setenv("LANGUAGE", list, true);
        setenv("LC_ALL", all, true);
        setenv("LANG", fallback, true);
        EXPECT_EQ(localeLanguage(), language) << list << ' ' << all << ' ' << fallback;
    }
}

TEST(Desktop, ShowsTheWholeDesignInAnyWindow) {
    // The smaller ratio sets the scale and two equal bars take the rest. For 1000 x 568 it is 568
    // / 1136 = 0.5, so the picture is 320 wide with (1000 - 320) / 2 = 340 on each side.
    for (const auto& [window, area] : {std::pair<Size, Rect>{DESIGN, {0, 0, 640, 1136}},
                                       {{1000, 568}, {340, 0, 320, 568}},
                                       {{1280, 3000}, {0, 364, 1280, 2272}}}) {
        const Viewport viewport(DESIGN, window);
        EXPECT_EQ(viewport.area(), area);
        // Window y grows downwards and design y upwards, so the area's origin is the picture's top
        // left, at design height 1136.
        EXPECT_EQ(viewport.toDesign(area.origin()), (Vec2{0, 1136}));
        EXPECT_EQ(viewport.toDesign({area.right(), area.top()}), (Vec2{640, 0}));
    }
    EXPECT_EQ(fitToDesktop(DESIGN, {3840, 2160}), DESIGN);
    // 640 * 676 / 1136 = 380.8 gives the width 381, while the larger desktop above does not
    // enlarge the design.
    EXPECT_EQ(fitToDesktop(DESIGN, {1366, 740}), (Size{381, 676}));
}

TEST(Desktop, PassesClicksAndWhatAnInputMethodTypes) {
    Headless host({});
    director().setScreenSize(DESIGN);
    director().files().addSearchPath("res/Images");
    director().runScene(Scene::create());
    EditBox* box = EditBox::create({400, 400}, "white.jpg");  // three quarters of it are off the screen
    director().getScene()->addChild(box);

    // At scale 0.5 behind a bar of 340, the window point (350, 560) is (20, 16) in the design,
    // inside the box, while x = 330 lies in the bar.
    const auto pass = [](SDL_Event event) { passInput(event, {DESIGN, {1000, 568}}, director()); };
    const auto click = [&](uint8_t button, int x) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            pass({.button = {.type = type, .button = button, .x = x, .y = 560}});
        }
    };
    const auto press = [&](SDL_Keycode key) { pass({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}); };
    click(SDL_BUTTON_RIGHT, 350);
    click(SDL_BUTTON_LEFT, 330);
    EXPECT_FALSE(director().editor()) << "neither the right button nor the bar is a touch";

    click(SDL_BUTTON_LEFT, 350);
    // The composition is only provisional: the committed text replaces it. Backspace then takes は
    // as one whole character, and Return adds a line break.
    pass({.edit = {SDL_TEXTEDITING, 0, 0, "かぎ"}});
    pass({.text = {SDL_TEXTINPUT, 0, 0, "鍵は"}});
    press(SDLK_BACKSPACE);
    press(SDLK_RETURN);
    // SDL hands over this event's text on the heap for the receiver to free, so a literal would
    // not do. Escape ends the editing but keeps the 한 still being composed.
    pass({.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup("한")}});
    press(SDLK_ESCAPE);
    pass({.text = {SDL_TEXTINPUT, 0, 0, "too late"}});
    EXPECT_EQ(box->getText(), "鍵\n한");
}

// A bus of our own shows what a notification service would be asked; as it has none, the text also reaches the log.
TEST(Desktop, TheReminderGoesOutOnceWhenDueUnlessWithdrawn) {
    const TempFolder folder;
    const std::string address = "unix:path=" + (folder / "bus").string();
    folder.write("config", "<busconfig><listen>" + address + R"(</listen><policy context="default"><allow own="*"/>
        <allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/></policy></busconfig>)");
    Process bus({"dbus-daemon", "--nofork", "--print-address=2", "--config-file", folder / "config"});
    ASSERT_TRUE(bus.says(address)) << bus.errors();
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), true);
    Process monitor({"dbus-monitor", "--session"});
    // The monitor shows only what passes after it has joined, so nothing may be sent before its
    // first output.
    ASSERT_TRUE(eventually([&] { return !monitor.output().empty(); }));

    LogLines log;
    Reminder reminder;
    reminder.schedule("withdrawn", 100);
    reminder.deliverIfDue("Room", 99);
    reminder.withdraw();
    reminder.deliverIfDue("Room", 100);
    reminder.schedule("Tea & <cake>", 200);
    for (const int now : {200, 201}) reminder.deliverIfDue("Room", now);

    EXPECT_THAT(log.take(LogLines::Level::Warning), testing::ElementsAre(HasSubstr("Tea & <cake>")));
    // The expiry time of -1 is the last argument of Notify, so once it is printed the whole call
    // can be examined.
    EXPECT_TRUE(eventually([&] { return monitor.output().find("int32 -1") != std::string::npos; }));
    EXPECT_THAT(monitor.output(), testing::AllOf(HasSubstr("member=Notify"), HasSubstr("Tea &amp; &lt;cake>")));
}
