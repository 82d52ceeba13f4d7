#include "Desktop.h"

#include <csignal>

#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Host/Shared/HostMethods.h"
#include "Input.h"
#include "MessageBox.h"

namespace host {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

Clock::duration durationOf(float seconds) {
    return std::chrono::round<Clock::duration>(std::chrono::duration<float>(seconds));
}

}  // namespace

Desktop::Desktop(Storage& storage, Language language)
    : chosenLanguage(language), window(language), mixer(storage), director({window, mixer, storage, *this, methods}) {
    offerHostMethods();
    director.files().writeInBackground();
    // SDL turns SIGTERM and SIGINT into a request to quit. Closing the terminal should save too, unless the game was
    // started to outlive its terminal, as nohup does by ignoring the hang-up.
    if (struct sigaction hangUp{}; sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN) {
        std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    }
}

// A desktop has no vibrator, so that method is left out.
void Desktop::offerHostMethods() {
    using Arguments = MethodTable::Arguments;
    const auto offer = [this](HostMethod method, std::function<void(const Arguments&)> body) {
        methods.add(method.name, method.signature, [body](const Arguments& arguments) {
            body(arguments);
            return MethodTable::Value();
        });
    };
    offer(JUMP_URL, [this](const Arguments& arguments) { links.open(std::get<std::string>(arguments.at(0))); });
    offer(PUSH, [this](const Arguments& arguments) {
        const std::chrono::seconds delay = std::chrono::hours(std::get<int>(arguments.at(1)));
        reminder.schedule(std::get<std::string>(arguments.at(0)), currentTime() + delay.count());
    });
    offer(DELETE_PUSH, [this](const Arguments&) { reminder.withdraw(); });
    // The window has no banners or panels, so they are always hidden.
    for (const HostMethod hide : {HIDE_FOOTER_BANNER, HIDE_HEADER_BANNER, HIDE_PANEL_VIEW}) {
        offer(hide, [](const Arguments&) {});
    }
}

void Desktop::run(Application& application) {
    game = &application;
    if (!director.launch(application)) throw std::runtime_error("the game did not start");
    window.show(director.paint());
    log::debug("first frame shown");
    mixer.start();

    nextTick = Clock::now();
    while (!closed) minimised ? sleepWhileMinimised() : playFrame();
    director.enterBackground();
}

// Every tick is equally long. After a slow frame several are run, but a long stall is dropped.
void Desktop::playFrame() {
    std::this_thread::sleep_until(nextTick);
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    for (int failed = links.takeFailures(); failed > 0; --failed) callEntry(*game, LINK_NOT_OPENED);

    const auto now = Clock::now();
    nextTick = std::max(nextTick, now - durationOf(Director::LONGEST_FRAME));
    for (; nextTick <= now; nextTick += durationOf(director.getFrameInterval())) {
        director.tick(director.getFrameInterval());
    }
    if (!minimised) window.show(director.paint());
}

void Desktop::sleepWhileMinimised() {
    constexpr int LOOK_AT_CLOCK_MS = 1000;
    if (SDL_Event event; SDL_WaitEventTimeout(&event, LOOK_AT_CLOCK_MS)) handle(event);
    reminder.deliverIfDue(SDL_GetWindowTitle(window.handle()), currentTime());
    nextTick = Clock::now();
}

void Desktop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        setMinimised(SDL_GetWindowFlags(window.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        const int change = event.window.event;
        if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED) window.forget();
    } else if (event.type == SDL_RENDER_TARGETS_RESET) {
        window.forget();
    } else {
        passInput(event, window.viewport(), director);
    }
}

void Desktop::setMinimised(bool value) {
    if (std::exchange(minimised, value) == value) return;
    minimised ? director.enterBackground() : director.enterForeground();
    mixer.setSuspended(minimised);
    keepScreenOn(wantsScreenOn);
    window.forget();
    log::debug(minimised ? "minimised" : "restored");
}

void Desktop::keepScreenOn(bool on) {
    wantsScreenOn = on;
    on && !minimised ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// Play waits for it, as for any box, but a request to quit does not.
void Desktop::showMessageBox(const std::string& title, const std::string& message) {
    if (host::showMessageBox(title, message, chosenLanguage) == BoxEnd::Quit) closed = true;
    window.forget();
}

void Desktop::startTextInput(Rect area) {
    const Rect box = window.viewport().toWindow(area);
    const SDL_Rect candidatesGoBeside{int(box.x), int(box.y), int(box.width), int(box.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&candidatesGoBeside);
}

}  // namespace host
