// The host without a window, a speaker or a real clock, on which the tests and `drive` run the game.
#pragma once

#include <random>
#include <set>

#include "Engine/Director.h"
#include "MemoryStorage.h"
#include "OffScreen.h"
#include "RecordedSpeaker.h"

namespace host {

/// One at a time, as it holds the director. Destroying it saves nothing: it is a kill.
class Headless : private engine::Device {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    /// The date on which the virtual clock starts: noon on 1 January 2025, UTC.
    static constexpr int64_t START_TIME = 1735732800;

    struct Options {
        std::filesystem::path assets = builtAssets();
        std::filesystem::path saveDir = {};  ///< empty: saves are kept in memory. Claimed as the game claims it
        engine::Language language = engine::Language::English;
        uint32_t seed = 1;
        engine::Storage* storage = nullptr;  ///< takes the place of both folders
        std::set<std::string> lacking = {};  ///< host methods to leave out, by name
        bool opensLinks = true;              ///< false: as on a desktop without a link opener

        // For the benchmark, which plays on the virtual clock but draws and mixes for real.
        engine::Graphics* graphics = nullptr;
        engine::Speaker* speaker = nullptr;
        /// As the desktop does, so that frames do not wait for the disk.
        bool savesInBackground = false;
        /// Is handed the work of each frame, with the touch event before it, and must run it once.
        std::function<void(const std::function<void()>&)> runFrame = [](const auto& work) { work(); };
    };
    struct MessageBox {
        std::string title, message;

        bool operator==(const MessageBox&) const = default;
    };

    /// Throws one line if the save folder cannot be used, or if another process has it.
    explicit Headless(Options options);

    engine::Director& director() { return theDirector; }
    engine::Storage& storage() { return theStorage; }
    /// The application must outlive the host.
    bool launch(engine::Application& game) {
        application = &game;
        return theDirector.launch(game);
    }

    // What a player can do. Each touch event is followed by one frame.

    void frame() { frameAfter(nullptr, {}); }
    void wait(float seconds);
    void down(engine::Vec2 location) { frameAfter(&engine::Director::touchBegan, location); }
    void move(engine::Vec2 location) { frameAfter(&engine::Director::touchMoved, location); }
    void up(engine::Vec2 location) { frameAfter(&engine::Director::touchEnded, location); }
    void tap(engine::Vec2 location);
    /// Types into the box being edited, if there is one, and ends the editing.
    void type(const std::string& text);
    void background();
    void foreground();

    // What a player can see and hear.

    engine::Bitmap screenshot();
    /// Writes the screenshot as a PNG file.
    bool shot(const std::filesystem::path& file) { return savePng(screenshot(), file); }
    /// Those since the last call.
    std::vector<Event> takeEvents() { return std::exchange(events, {}); }
    const RecordedSpeaker::Music& music() const { return speaker.music(); }
    const std::vector<std::string>& preloadedSounds() const { return speaker.preloaded(); }
    const std::vector<MessageBox>& messageBoxes() const { return boxes; }
    const std::optional<OffScreen::Window>& window() const { return graphics.window(); }
    bool keepsScreenOn() const { return screenKeptOn; }

private:
    void frameAfter(void (engine::Director::*touch)(int, engine::Vec2), engine::Vec2 location);

    engine::Language language() const override { return options.language; }
    uint32_t random() override { return dice(); }
    int64_t currentTime() const override { return START_TIME + frames / FRAMES_PER_SECOND; }
    void keepScreenOn(bool on) override { screenKeptOn = on; }
    void showMessageBox(const std::string& title, const std::string& message) override;
    void startTextInput(engine::Rect) override {}
    void stopTextInput() override {}

    Options options;
    std::mt19937 dice;
    int64_t frames = 0;
    engine::Application* application = nullptr;
    int linksNotOpened = 0;  ///< to tell the game at the next frame, as a desktop learns it only then
    bool screenKeptOn = false, inBackground = false;
    std::vector<Event> events;
    std::vector<MessageBox> boxes;

    std::unique_ptr<engine::Storage> ownStorage;
    engine::Storage& theStorage;
    OffScreen graphics;
    RecordedSpeaker speaker;
    engine::MethodTable methods;
    engine::Director theDirector;
};

}  // namespace host
