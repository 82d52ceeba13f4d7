/*
 * Checks the drive, which plays the game by text commands and answers each with a line of JSON.
 * The fixture calls it directly on a headless host with a scene holding one button, so that
 * positions, events and time can be predicted. The DriveProgram tests start the built program
 * instead and look at its exit status, both output streams and the files it leaves.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Engine/Audio.h"
#include "Engine/EditBox.h"
#include "Engine/Files.h"
#include "Engine/Scene.h"
#include "Host/Headless/Drive.h"
#include "Support/LogLines.h"
#include "Support/Process.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

struct Drive : testing::Test {
    Drive() {
        director().setScreenSize({640, 1136});
        for (const char* folder : {"res/Sound", "res/Images"}) director().files().addSearchPath(folder);
        director().runScene(scene);
        button->setName("bell");
        button->setTag(7);
        button->setContentSize({100, 50});
        button->setPosition({200, 300});
        // On the screen the button measures 100 * 2 by 50 * 0.3, so it covers x from 200 to 400
        // and y from 300 to 315. The commands below aim inside or just outside that.
        button->setScale({2, 0.3f});
        button->setTouchEnabled(true);
        scene->addChild(button);
    }

    // Parsing throws on anything that is not JSON, so each command sent this way also checks the
    // form of its answer.
    Json ask(const std::string& command) { return Json::parse(host::drive(host, command)); }

    LogLines log;
    host::Headless host{{}};
    Ref<Scene> scene = Scene::create();
    Ref<Button> button = make<Button>();
};

}  // namespace

TEST_F(Drive, DescribesTheSceneAsTimePasses) {
    button->setTitle("Ring");
    // Halfway through the two seconds the opacity has gone from 255 to 155.
    button->run(fadeTo(2, 55));
    EXPECT_EQ(ask("wait 1"), Json::object());

    Json node = ask("tree")["children"][0];
    EXPECT_EQ(node["id"], ask("at 390 310")["id"]);
    EXPECT_EQ(node["children"][0]["class"], "Label");
    node.erase("id");
    node.erase("children");
    EXPECT_EQ(node, R"({"class": "Button", "name": "bell", "tag": 7, "visible": true, "opacity": 155, "touch": true,
        "box": [200, 300, 200, 15], "rotation": 0, "scale": [2, 0.3], "color": [255, 255, 255], "text": "Ring",
        "image": ""})"_json);
    EXPECT_EQ(ask("at 390 320"), R"({"id": null})"_json);
}

TEST_F(Drive, TouchesTypesAndTellsWhatWasHeard) {
    button->onTap([] {
        director().audio().setEffectsVolume(0.7f);
        director().audio().playEffect("bell.mp3");
        (*director().hostMethods().find("vibration", "(F)V"))({0.1f});
    });
    // The first touch begins on the button but ends away from it and must not count as a tap. The
    // second one does, despite the carriage return at the end of its line.
    for (const char* command : {"down 210 305", "move 10 10", "up 10 10", "tap 210 305\r"}) ask(command);
    // The floats must be written as 0.7 and 0.1. Merely widened to double, 0.7f would read
    // 0.69999998807 and not compare equal.
    EXPECT_EQ(ask("events")["events"], R"([{"kind": "effect", "file": "bell.mp3", "volume": 0.7},
        {"kind": "host", "method": "vibration", "args": [0.1]}])"_json);
    // Asking for the events also empties the list.
    EXPECT_EQ(ask("events")["events"], Json::array());

    EditBox* box = EditBox::create({100, 100}, "white.jpg");
    scene->addChild(box);
    // Only the first space separates the command from its text, the second one belongs to it. The
    // first type also finishes the entry, so the next finds nothing to write into.
    for (const char* command : {"tap 5 5", "type  two words あ", "type ignored"}) ask(command);
    EXPECT_EQ(box->getText(), " two words あ");
}

TEST_F(Drive, MusicThatDoesNotLoopEndsOnTheVirtualClock) {
    director().audio().playMusic("stageclear.mp3", false);
    // The 60 seconds in the background do not count towards the piece, which therefore ends
    // between 15 and 16 seconds of play.
    for (const char* command : {"wait 15", "background", "wait 60", "foreground"}) ask(command);
    EXPECT_TRUE(director().audio().isMusicPlaying());
    ask("wait 1");
    EXPECT_FALSE(director().audio().isMusicPlaying());
}

TEST_F(Drive, AnswersWhatItCannotReadWithAnError) {
    for (const char* command : {"", "jump", "\xFF", "tap 1", "tap a b", "tap 1 2 3", "wait", "wait -1", "wait 1e30",
                                "tree now", "shot", "shot /no/such/folder/a.png"}) {
        EXPECT_TRUE(ask(command)["error"].is_string()) << command;
    }
}

TEST(DriveProgram, RunsTheGameAndAnswersLineForLine) {
    const TempFolder folder;
    // The last command has no line end and must still be answered, and the path of the shot
    // contains a space.
    Process drive({BIN_DIR "/drive", "--lang=ko", "--seed", "5", "--save-dir", folder / "saves"}, {"DISPLAY"},
                  "wait 1\nshot " + (folder / "the title.png").string() + "\ntree");
    EXPECT_EQ(drive.finish(), 0);
    EXPECT_EQ(drive.errors(), "");
    EXPECT_THAT(drive.output(), testing::MatchesRegex("\\{}\n\\{}\n[^\n]*\"TitleScene\"[^\n]*\n"));
    EXPECT_THAT(folder.read("the title.png"), testing::StartsWith("\x89PNG"));
}

TEST(DriveProgram, PlaysOnWhenNobodyReadsItsAnswersOrItsLog) {
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        SCOPED_TRACE(stream);
        const TempFolder folder;
        const BrokenPipe pipe;
        // The picture is asked for last, so its presence shows that the program got past its
        // writes to the broken pipe.
        Process drive(pipe.feeding({stream}, {BIN_DIR "/drive", "--verbose"}), {"DISPLAY"},
                      "wait 1\ntree\nshot " + (folder / "after.png").string());
        EXPECT_EQ(drive.finish(), 0);
        EXPECT_THAT(folder.read("after.png"), testing::StartsWith("\x89PNG"));
    }
}

// A folder that cannot be used ends the start before play, leaves everything as it was, and says why on one line.
TEST(DriveProgram, RefusesASaveFolderThatItCannotUseAndTouchesNothing) {
    const TempFolder folder;
    folder.write("blocked", "a plain file");
    // Writing a file below Item.csv makes that name a folder, which cannot be read as a table.
    folder.write("unreadable/Item.csv/a folder in the way", "");
    folder.write("unreadable/Condition.csv", "damaged");
    folder.write("held/Condition.csv", "damaged");
    host::DiskStorage holder(host::builtAssets(), folder / "held");
    holder.claim();
    // Taken after the claim, so whatever claiming puts into the folder is part of the state to be
    // kept.
    const auto before = folder.snapshot();

    for (const auto& [saves, reason] :
         {std::pair{"blocked/saves", "cannot keep saves in [^\n]*/blocked/saves: Not a directory"},
          {"unreadable", "cannot read [^\n]*/unreadable/Item.csv: Is a directory"},
          {"held", "another copy of the game is already running on [^\n]*/held"}}) {
        Process drive({BIN_DIR "/drive", "--save-dir", folder / saves}, {"DISPLAY"}, "wait 1\n");
        EXPECT_EQ(drive.finish(), 1) << saves;
        // The expression must match the whole output, so a second line would fail it.
        EXPECT_THAT(drive.errors(), testing::MatchesRegex(std::string("drive: ") + reason + "\n"));
        EXPECT_EQ(drive.output(), "");
    }
    EXPECT_EQ(folder.snapshot(), before);
}
