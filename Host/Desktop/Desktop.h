// The host that players use: a window, a speaker and the real clock.
#pragma once

#include <random>

#include "Engine/Director.h"
#include "LinkOpener.h"
#include "Mixer.h"
#include "Reminder.h"
#include "Window.h"

namespace host {

class Desktop : private engine::Device {
public:
    /// Throws one line if there is no display.
    Desktop(engine::Storage& storage, engine::Language language);

    /// Until the window is closed or the process is asked to end; the game is then sent to the background, to save.
    void run(engine::Application& application);

private:
    void offerHostMethods();
    void playFrame();
    void sleepWhileMinimised();
    void handle(const SDL_Event& event);
    void setMinimised(bool value);

    engine::Language language() const override { return chosenLanguage; }
    uint32_t random() override { return dice(); }
    int64_t currentTime() const override { return std::time(nullptr); }
    void keepScreenOn(bool on) override;
    void showMessageBox(const std::string& title, const std::string& message) override;
    void startTextInput(engine::Rect area) override;
    void stopTextInput() override { SDL_StopTextInput(); }

    engine::Language chosenLanguage;
    std::mt19937 dice{std::random_device()()};
    std::chrono::steady_clock::time_point nextTick;
    bool minimised = false, closed = false, wantsScreenOn = false;

    Window window;
    Mixer mixer;
    Reminder reminder;
    LinkOpener links;
    engine::Application* game = nullptr;
    engine::MethodTable methods;
    engine::Director director;
};

}  // namespace host
