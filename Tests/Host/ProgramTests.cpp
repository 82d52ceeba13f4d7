// The program that players start, on a display of its own, with real clicks and the real mixer.

#include <gmock/gmock.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "Host/Desktop/Sound/SoundModule.h"
#include "Host/Desktop/Viewport.h"
#include "Support/VirtualDisplay.h"

using namespace engine;
using testing::HasSubstr;
using Json = nlohmann::json;

namespace {

constexpr auto PROGRAM = BIN_DIR "/marzipan-room";
constexpr Size DESIGN{640, 1136};
constexpr Vec2 CONTINUE_BUTTON{470, 86};

void expectRefusal(Process& program, const std::string& reason) {
    EXPECT_EQ(program.finish(), 1) << reason;
    EXPECT_THAT(program.errors(), testing::MatchesRegex("marzipan-room: [^\n]*" + reason + "[^\n]*\n"));
}

struct Program : testing::Test {
    /// As for a player who has seen the pop-up on the title, and has set the two switches so.
    void start(int music = 100, int effects = 100) {
        const Json settings{{"initialSetting", true}, {"line", true}, {"bgm", music}, {"se", effects}};
        folder.write("saves/settings.json", settings.dump());
        // The graphics driver and the sound libraries keep memory to the end, which is not ours to free.
        game.emplace(command,
                     Process::Words{"DISPLAY=" + display.name(), "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=disk",
                                    "SDL_DISKAUDIOFILE=" + (folder / "heard").string(), "ASAN_OPTIONS=detect_leaks=0"});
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
    const Process::Words command{PROGRAM, "--verbose", "--lang", "en", "--save-dir", folder / "saves"};
    VirtualDisplay display{1000, 900};
    std::optional<Process> game;
    std::string window;
    Size windowSize;
};

}  // namespace

TEST(ProgramStart, SaysInOneLineWhyItCannot) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / "bin");
    std::filesystem::copy_file(PROGRAM, folder / "bin/copy");
    const std::vector<std::pair<Process::Words, std::string>> cases = {
        {{PROGRAM, "--fullscreen"}, "unknown option --fullscreen"},
        {{PROGRAM, "--lang", "fr"}, "en, ja or ko"},
        {{PROGRAM, "--save-dir"}, "needs a value"},
        {{folder / "bin/copy"}, "no assets"},
        {{PROGRAM}, "no display"},
    };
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

TEST_F(Program, PlaysMusicOnTheTitleAndRefusesASecondCopy) {
    start();
    EXPECT_TRUE(eventually([&] { return hasSounded(); }));
    Process second(command, {"DISPLAY=" + display.name()});
    expectRefusal(second, "already running");
    quit();
}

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
