// The program that players start, on a display of its own, with real clicks and the real mixer.

#include <gmock/gmock.h>

#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Host/Desktop/Sound/SoundModule.h"
#include "Host/Desktop/Viewport.h"
#include "Manager/SceneManager.h"
#include "Scene/SaveNotice.h"
#include "Support/FaultyStorage.h"
#include "Support/Player.h"
#include "Support/VirtualDisplay.h"

using engine::Bitmap;
using testing::HasSubstr;
using Json = nlohmann::json;

namespace {

constexpr auto PROGRAM = BIN_DIR "/marzipan-room";
constexpr Size DESIGN{640, 1136};
constexpr Vec2 CONTINUE_BUTTON{470, 86};
constexpr auto CANNOT_START = "The Marzipan Room cannot start";

void expectRefusal(Process& program, const std::string& reason) {
    EXPECT_EQ(program.finish(), 1) << reason;
    EXPECT_THAT(program.errors(), testing::MatchesRegex("marzipan-room: [^\n]*" + reason + "[^\n]*\n"));
}

// Each save fails on its first file from now on, as on a full disk.
void fillTheDisk(const TempFolder& folder) {
    for (const char* file :
         {"Condition.csv", "Item.csv", "Hint_English.csv", "Hint_Japanese.csv", "Hint_Korean.csv", "settings.json"}) {
        std::filesystem::create_symlink("/dev/full", folder / "saves" / (file + std::string(".new")));
    }
}

/// Processes that have not ended whose command line holds the text, as the save folder's path.
std::vector<pid_t> processesNaming(const std::string& text) {
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat"), line(entry.path() / "cmdline");
        std::string words((std::istreambuf_iterator<char>(line)), {}), status;
        stat.ignore(std::numeric_limits<std::streamsize>::max(), ')') >> status;
        if (status != "Z" && words.find(text) != std::string::npos) found.push_back(std::stoi(name));
    }
    return found;
}

/// As at a start: no process of the game is left on it, and it can be claimed.
bool isFree(const std::filesystem::path& saves) {
    if (!processesNaming(saves).empty()) return false;
    try {
        host::DiskStorage({}, saves).claim();
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

/// As for a player who has seen the pop-up on the title, and has set the two switches so.
std::string settingsWith(int music = 100, int effects = 100) {
    return Json{{"initialSetting", true}, {"line", true}, {"bgm", music}, {"se", effects}}.dump();
}

struct Program : testing::Test {
    void start(int music = 100, int effects = 100) {
        folder.write("saves/settings.json", settingsWith(music, effects));
        // The graphics driver and the sound libraries keep memory to the end, which is not ours to free.
        game.emplace(command, Process::Words{"DISPLAY=" + display.name(), searchPath, "SDL_VIDEODRIVER", renderDriver,
                                             "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + (folder / "heard").string(),
                                             "ASAN_OPTIONS=detect_leaks=0"});
        ASSERT_TRUE(game->says("first frame shown")) << game->errors();
        window = std::to_string(std::stol(display.xdotool("search --sync --onlyvisible --name Marzipan")));
        resize({400, 710});
    }
    void resize(Size size) {
        windowSize = size;
        display.xdotool("windowmove " + window + " 0 0 windowsize --sync " + window + ' ' +
                        words({size.width, size.height}));
    }
    void click(Vec2 point) {
        const Vec2 pixel = host::Viewport(DESIGN, windowSize).toWindow(Rect::at(point, {})).origin();
        display.xdotool("mousemove " + words(pixel) + " click 1");
    }
    /// Whether the window shows the picture between black bars. Scaling blurs edges, so each pixel may be any mix of
    /// those that meet at its place in the picture.
    bool shows(const Bitmap& picture) const {
        constexpr int SPACING = 7, TOLERANCE = 16;
        const auto green = [&](int x, int y) {
            const bool inBar = x < 0 || x >= picture.width || y < 0 || y >= picture.height;
            return inBar ? 0 : picture.pixels[(picture.height - 1 - y) * picture.width + x].g;
        };
        const Bitmap screen = display.screen();
        const host::Viewport viewport(DESIGN, windowSize);
        int compared = 0, different = 0;
        for (int row = 0; row < windowSize.height; row += SPACING) {
            for (int column = 0; column < windowSize.width; column += SPACING, ++compared) {
                const Vec2 point = viewport.toDesign({column + 0.5f, row + 0.5f});
                const int x = int(std::round(point.x)), y = int(std::round(point.y));
                const auto [low, high] =
                    std::minmax({green(x, y), green(x - 1, y), green(x, y - 1), green(x - 1, y - 1)});
                const int seen = screen.pixels[row * screen.width + column].g;
                different += seen < low - TOLERANCE || seen > high + TOLERANCE;
            }
        }
        return different < compared / 100;
    }
    /// The last frames of a fade look finished and still ignore a click, so it tries again.
    bool clickLeadsTo(Vec2 point, const Bitmap& before, const Bitmap& after) {
        for (int attempt = 0; attempt < 12; ++attempt) {
            if (shows(before)) click(point);
            if (eventually([&] { return shows(after); }, 8)) return true;
        }
        return false;
    }
    /// The window of the program's message box of that title, once it shows. Empty if none comes.
    std::string messageBox(const std::string& title) const {
        std::string box;
        eventually([&] {
            std::istringstream ids;
            try {
                ids.str(display.xdotool("search --maxdepth 1 --onlyvisible --class ^"));
            } catch (const std::runtime_error&) {  // a window of a game that ended went as xdotool looked
                return false;
            }
            for (std::string id; ids >> id;) {
                try {
                    if (display.xdotool("getwindowname " + id) == title + '\n') box = id;
                } catch (const std::runtime_error&) {  // the window has gone since
                }
            }
            return !box.empty();
        });
        return box;
    }
    /// Closes the program's message box of that title by its keyboard. False if none comes.
    bool closeMessageBox(const std::string& title) {
        const std::string box = messageBox(title);
        if (!box.empty()) display.xdotool("key --window " + box + " Return");
        return !box.empty();
    }
    /// Whether the game's window shows yet. It is then `window`.
    bool findsWindow() {
        try {
            window = std::to_string(std::stol(display.xdotool("search --onlyvisible --name Marzipan")));
        } catch (const std::runtime_error&) {
            return false;
        }
        return true;
    }
    /// Whether any window with a name, as the game's and its box have, shows on the display.
    bool showsAWindow() const {
        try {
            return !display.xdotool("search --maxdepth 1 --onlyvisible --name .").empty();
        } catch (const std::runtime_error&) {  // xdotool fails when it finds none
            return false;
        }
    }
    void quit() {
        EXPECT_EQ(game->end(SIGTERM), 0);
        EXPECT_THAT(game->errors(), testing::Not(HasSubstr("error: ")));
    }

    bool hasSounded() const { return folder.read("heard").find_first_not_of('\0') != std::string::npos; }
    /// Waits until that much more has come out of the mixer.
    bool listen(int seconds) const {
        const size_t bytes = sizeof(int16_t) * host::SAMPLES_PER_FRAME * host::SAMPLE_RATE * seconds;
        const size_t before = folder.read("heard").size();
        return eventually([&] { return folder.read("heard").size() >= before + bytes; });
    }

    static std::string words(Vec2 pair) { return std::to_string(int(pair.x)) + ' ' + std::to_string(int(pair.y)); }

    TempFolder folder;
    Process::Words command{PROGRAM, "--verbose", "--lang", "en", "--save-dir", folder / "saves"};
    VirtualDisplay display{1000, 900};
    std::optional<Process> game;
    std::string renderDriver = "SDL_RENDER_DRIVER", searchPath = "PATH=" + std::string(std::getenv("PATH")), window;
    Size windowSize;
};

struct Setting {
    const char* renderDriver;
    Size window;
};

struct ProgramWindow : Program, testing::WithParamInterface<Setting> {};

}  // namespace

TEST(ProgramStart, SaysInOneLineWhyItCannot) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / "bin");
    std::filesystem::copy_file(PROGRAM, folder / "bin/copy");
    const std::vector<std::pair<Process::Words, std::string>> cases = {
        {{folder / "bin/copy"}, "no assets"},
        {{PROGRAM, "--save-dir", folder / "bin/copy/saves"},
         "cannot keep saves in [^\n]*/bin/copy/saves: Not a directory"},
        {{PROGRAM, "--save-dir", folder / "held"}, "already running on [^\n]*/held"},
        {{PROGRAM}, "no display"},
    };
    host::DiskStorage holder({}, folder / "held");
    holder.claim();
    const Process::Words nowhere{"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ASAN_OPTIONS=detect_leaks=0",
                                 "XDG_DATA_HOME=" + folder.path().string()};
    for (const auto& [command, reason] : cases) {
        Process program(command, nowhere);
        expectRefusal(program, reason);
    }

    Process help({PROGRAM, "--help"}, nowhere);
    EXPECT_EQ(help.finish(), 0);
    EXPECT_THAT(help.output(), HasSubstr("--save-dir"));
}

// The headless host says where to click and what the window must then show.
TEST_P(ProgramWindow, ClicksLeadFromTheTitleIntoACloseUpAndSigtermSaves) {
    Player player;
    const Bitmap room = player.start().wait(1).host().screenshot();
    const Vec2 table = player.pointOn(&player.node("table")).value();
    const Bitmap closeUp = player.tapAt(table).wait(1).host().screenshot();
    const Bitmap title = player.launch().wait(5).host().screenshot();

    for (const auto& [name, bytes] : Save().files()) folder.write("saves/" + name, bytes);
    renderDriver = std::string("SDL_RENDER_DRIVER=") + GetParam().renderDriver;
    start();
    resize(GetParam().window);
    ASSERT_TRUE(eventually([&] { return shows(title); }));
    ASSERT_TRUE(clickLeadsTo(CONTINUE_BUTTON, title, room));
    ASSERT_FALSE(shows(closeUp));
    ASSERT_TRUE(clickLeadsTo(table, room, closeUp));

    const auto savedTouches = [&] { return Json::parse(folder.read("saves/settings.json")).value("touch", 0); };
    EXPECT_EQ(savedTouches(), 0);
    quit();
    EXPECT_GT(savedTouches(), 0);
}

INSTANTIATE_TEST_SUITE_P(, ProgramWindow,
                         testing::Values(Setting{"opengl", {320, 800}}, Setting{"software", {980, 760}}),
                         [](const auto& test) { return test.param.renderDriver; });

// The headless host shows what the window must show on a desktop that has no opener for web pages.
TEST_F(Program, SaysWhenItCannotOpenAPage) {
    Player player;
    player.options.opensLinks = false;
    const Bitmap room = player.start().wait(1).host().screenshot();
    const Vec2 menu = player.pointOn(&player.node("menu")).value();
    const Bitmap inMenu = player.tapAt(menu).wait(1).host().screenshot();
    const Vec2 review = player.pointOn(&player.node("review")).value();
    const Bitmap told = player.tapAt(review).wait(1).host().screenshot();
    ASSERT_TRUE(player.hasOverlay("FrameLayer"));
    const Bitmap title = player.launch().wait(5).host().screenshot();

    for (const auto& [name, bytes] : Save().files()) folder.write("saves/" + name, bytes);
    std::filesystem::create_directory(folder / "nothing");
    searchPath = "PATH=" + (folder / "nothing").string();
    start();
    ASSERT_TRUE(eventually([&] { return shows(title); }));
    ASSERT_TRUE(clickLeadsTo(CONTINUE_BUTTON, title, room));
    ASSERT_TRUE(clickLeadsTo(menu, room, inMenu));
    ASSERT_TRUE(clickLeadsTo(review, inMenu, told));
    EXPECT_TRUE(game->says("warning: could not open https://"));
    quit();
}

TEST_F(Program, PlaysMusicOnTheTitleAndRefusesASecondCopy) {
    start();
    EXPECT_TRUE(eventually([&] { return hasSounded(); }));
    Process second(command, {"DISPLAY=" + display.name()});
    EXPECT_TRUE(closeMessageBox(CANNOT_START)) << "its standard error is no terminal";
    expectRefusal(second, "already running");
    quit();
}

// A table that was not read is no damage: nothing may be set aside or started afresh, here or in the other table.
TEST_F(Program, ShowsInABoxWhyItCannotStartAndLeavesTheSavesAsTheyWere) {
    folder.write("saves/Item.csv/in the way", "");
    folder.write("saves/Condition.csv", "damaged");
    const auto before = folder.snapshot("saves");
    Process game({PROGRAM, "--save-dir", folder / "saves"},
                 {"DISPLAY=" + display.name(), "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_TRUE(closeMessageBox(CANNOT_START));
    expectRefusal(game, "cannot read [^\n]*/saves/Item.csv: Is a directory");
    EXPECT_EQ(folder.snapshot("saves"), before);
}

// The box is drawn by the game itself, so whatever ends the game ends the box, and leaves the folder free.
TEST_F(Program, EndsWithItsBoxHoweverItIsAskedToOrKilled) {
    folder.write("saves/Item.csv/in the way", "");
    const auto signalling = [](int signal) {
        return [signal](Process& game, const std::string&) { kill(game.id(), signal); };
    };
    const struct {
        const char* way;
        std::function<void(Process&, const std::string&)> end;
        int status;
    } cases[] = {
        {"SIGTERM", signalling(SIGTERM), 1},
        {"SIGINT", signalling(SIGINT), 1},
        {"SIGKILL", signalling(SIGKILL), -1},
        {"its window closed", [&](Process&, const std::string& box) { display.close(box); }, 1},
    };
    for (const auto& [way, end, status] : cases) {
        SCOPED_TRACE(way);
        Process game({PROGRAM, "--save-dir", folder / "saves"},
                     {"DISPLAY=" + display.name(), "ASAN_OPTIONS=detect_leaks=0"});
        const std::string box = messageBox(CANNOT_START);
        ASSERT_FALSE(box.empty());
        end(game, box);
        EXPECT_EQ(game.finish(), status);
        EXPECT_TRUE(eventually([&] { return !showsAWindow(); }));
        EXPECT_TRUE(isFree(folder / "saves"));
    }
}

// Leaks are checked, where the program is built to check them, and a system library's own are not counted. Nor
// does a library's chatter, as of a sound card that is not there, come before the game's own lines.
TEST_F(Program, EndsCleanlyWhenItsWindowIsClosed) {
    Process game({PROGRAM, "--save-dir", folder / "saves"}, {"DISPLAY=" + display.name()});
    ASSERT_TRUE(eventually([&] { return findsWindow(); }));
    display.close(window);
    EXPECT_EQ(game.finish(), 0) << game.errors();
    EXPECT_NE(folder.read("saves/settings.json"), "") << "it saved";
    EXPECT_THAT(game.errors(), testing::MatchesRegex("((warning|error): [^\n]*\n)*"));
}

TEST_F(Program, ShowsNoBoxWhenStartedFromATerminal) {
    folder.write("file", "");
    const std::string start = std::string(PROGRAM) + " --save-dir " + (folder / "file/saves").string();
    Process terminal({"script", "--quiet", "--return", "--command", start, "/dev/null"},
                     {"DISPLAY=" + display.name(), "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(terminal.finish(), 1) << "a box would wait for its button";
    EXPECT_THAT(terminal.output(), HasSubstr("file/saves: Not a directory"));
}

/// What the window must show when the disk fills up under a player who has opened a close-up: the notice over the
/// room as the player steps back, which saves; then the room alone, and a close-up that opens all the same.
struct Telling {
    Bitmap title, room, closeUp, told;
    Vec2 table, back;
};

Telling tellingThatTheDiskIsFull(Language language) {
    FaultyStorage disk;
    disk.saves = Save().files();
    disk.saves["settings.json"] = settingsWith();
    Player player;
    player.options.storage = &disk;
    player.options.language = language;
    Telling telling;
    telling.title = player.launch().wait(5).host().screenshot();
    telling.room = player.tapAt(CONTINUE_BUTTON).wait(5).host().screenshot();
    telling.table = player.pointOn(&player.node("table")).value();
    telling.closeUp = player.tapAt(telling.table).wait(1).host().screenshot();
    telling.back = player.pointOn(&player.node("back")).value();
    disk.strikeAfter(0, FaultyStorage::Fault::Kill);
    telling.told = player.tapAt(telling.back).wait(1).host().screenshot();
    EXPECT_TRUE(player.hasOverlay("SaveNotice"));
    player.kill();  // while its storage is still there
    return telling;
}

struct Failing : Program, testing::WithParamInterface<Language> {
    /// Until the notice shows, in the language of the test.
    void continueUntilTold() {
        command.insert(command.end(), {"--lang", codeOf(GetParam())});
        telling = tellingThatTheDiskIsFull(GetParam());
        for (const auto& [name, bytes] : Save().files()) folder.write("saves/" + name, bytes);
        start();
        ASSERT_TRUE(eventually([&] { return shows(telling.title); }));
        ASSERT_TRUE(clickLeadsTo(CONTINUE_BUTTON, telling.title, telling.room));
        ASSERT_TRUE(clickLeadsTo(telling.table, telling.room, telling.closeUp));
        fillTheDisk(folder);
        ASSERT_TRUE(clickLeadsTo(telling.back, telling.closeUp, telling.told));
        ASSERT_TRUE(game->says("No space left on device; play goes on"));
    }
    Telling telling;
};

// Every save fails from the step back on: the notice comes once, and play goes on.
TEST_P(Failing, TellsInItsOwnWindowOnceAndPlaysOn) {
    continueUntilTold();
    ASSERT_TRUE(eventually([&] { return shows(telling.room); })) << "it goes by itself";
    ASSERT_TRUE(clickLeadsTo(telling.table, telling.room, telling.closeUp));
    EXPECT_TRUE(listen(1)) << "the music plays on";
    EXPECT_FALSE(eventually([&] { return !shows(telling.closeUp); }, 2)) << "only once";
    quit();
}

TEST_P(Failing, StartsAgainAfterAKillWhileItTells) {
    continueUntilTold();
    EXPECT_EQ(game->end(SIGKILL), -1);
    EXPECT_TRUE(isFree(folder / "saves"));
    EXPECT_TRUE(eventually([&] { return !showsAWindow(); }));
    start();
    quit();
}

TEST_P(Failing, EndsOnSigtermWhileItTells) {
    continueUntilTold();
    EXPECT_EQ(game->end(SIGTERM), 0);
    EXPECT_TRUE(isFree(folder / "saves"));
    EXPECT_TRUE(eventually([&] { return !showsAWindow(); }));
}

TEST_P(Failing, EndsWhenItsWindowIsClosedWhileItTells) {
    continueUntilTold();
    display.close(window);
    EXPECT_EQ(game->finish(), 0);
    EXPECT_TRUE(isFree(folder / "saves"));
    EXPECT_TRUE(eventually([&] { return !showsAWindow(); }));
}

INSTANTIATE_TEST_SUITE_P(, Failing, testing::Values(Language::English, Language::Japanese, Language::Korean),
                         [](const auto& test) { return codeOf(test.param); });

TEST_F(Program, PlaysAnEffectOnATap) {
    start(0, 100);
    ASSERT_TRUE(listen(1));
    EXPECT_FALSE(hasSounded());
    click(CONTINUE_BUTTON);
    EXPECT_TRUE(eventually([&] { return hasSounded(); }));
    quit();
}

TEST_F(Program, IsSilentWithBothSwitchesOff) {
    start(0, 0);
    ASSERT_TRUE(listen(1));
    click(CONTINUE_BUTTON);
    ASSERT_TRUE(game->says("0.000000")) << "the tap begins to fade the music, which logs its volume";
    ASSERT_TRUE(listen(1));
    EXPECT_FALSE(hasSounded());
    quit();
}

TEST_F(Program, SavesAndFallsSilentWhileMinimised) {
    start();
    ASSERT_TRUE(eventually([&] { return hasSounded(); }));
    const auto endsInSilence = [&] { return folder.read("heard").ends_with(std::string(host::SAMPLE_RATE, '\0')); };

    display.xdotool("windowunmap " + window);
    ASSERT_TRUE(game->says("minimised"));
    EXPECT_NE(folder.read("saves/Condition.csv"), "");
    EXPECT_TRUE(eventually(endsInSilence));

    display.xdotool("windowmap " + window);
    EXPECT_TRUE(game->says("back in the foreground"));
    EXPECT_TRUE(eventually([&] { return !endsInSilence(); }));

    display.xdotool("windowunmap --sync " + window);
    quit();
}

TEST_F(Program, SavesAndEndsOnAHangUp) {
    start();
    EXPECT_EQ(folder.read("saves/Condition.csv"), "");
    EXPECT_EQ(game->end(SIGHUP), 0);
    EXPECT_NE(folder.read("saves/Condition.csv"), "");
}

TEST_F(Program, OutlivesItsTerminalWhenStartedToDoSo) {
    command.insert(command.begin(), "nohup");
    start();
    kill(game->id(), SIGHUP);
    display.xdotool("windowunmap " + window);
    EXPECT_TRUE(game->says("minimised"));
    display.xdotool("windowmap " + window);
    EXPECT_TRUE(game->says("back in the foreground"));
    quit();
}

TEST_F(Program, PlaysOnWhenNobodyReadsItsLog) {
    const BrokenPipe log;
    game.emplace(log.feeding({STDERR_FILENO}, command),
                 Process::Words{"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_TRUE(eventually([&] { return findsWindow(); }));
    display.xdotool("windowunmap " + window);
    EXPECT_TRUE(eventually([&] { return !folder.read("saves/Condition.csv").empty(); }));
    EXPECT_EQ(game->end(SIGTERM), 0);
}
