/*
 * Runs the game on a virtual clock that moves only when a frame is asked for. Touches, waits and
 * single frames all go through frameAfter, which advances the sound, delivers the touch and ticks
 * the director. Calls from the game to its host are recorded as events, in the same list that the
 * recorded speaker fills, so their order relative to sounds is kept.
 */
#include "Headless.h"

#include <cmath>

#include "Engine/EditBox.h"
#include "Engine/Files.h"
#include "Host/Shared/HostMethods.h"

namespace host {
namespace {

using namespace engine;

constexpr int FINGER = 0;

// Null means that the caller lent a storage, which is then used without being owned.
std::unique_ptr<Storage> storageFor(const Headless::Options& options) {
    if (options.storage) return nullptr;
    if (options.saveDir.empty()) return std::make_unique<MemoryStorage>(options.assets);
    auto disk = std::make_unique<DiskStorage>(options.assets, options.saveDir);
    disk->claim();  // as the game does, so that the two never write one folder at once
    return disk;
}

}  // namespace

// Members are initialised in the order of the class, not of this list. The director comes last
// there because it takes references to the others, and so it is also destroyed first.
Headless::Headless(Options chosen)
    : options(std::move(chosen)),
      dice(options.seed),
      ownStorage(storageFor(options)),
      theStorage(ownStorage ? *ownStorage : *options.storage),
      graphics(options.language),
      speaker(theStorage, events),
      theDirector({options.graphics ? *options.graphics : graphics, options.speaker ? *options.speaker : speaker,
                   theStorage, *this, methods}) {
    if (options.savesInBackground) theDirector.files().writeInBackground();
    for (const HostMethod method :
         {JUMP_URL, PUSH, DELETE_PUSH, HIDE_FOOTER_BANNER, HIDE_HEADER_BANNER, HIDE_PANEL_VIEW, VIBRATION}) {
        if (options.lacking.contains(method.name)) continue;
        // The method is captured by copy, as the loop variable is gone by the time the game calls.
        methods.add(method.name, method.signature, [this, method](const MethodTable::Arguments& arguments) {
            events.push_back({.kind = Event::Kind::Host, .method = method.name, .args = arguments});
            if (std::string_view(method.name) == JUMP_URL.name && !options.opensLinks) ++linksNotOpened;
            return MethodTable::Value();
        });
    }
}

void Headless::frameAfter(void (Director::*touch)(int, Vec2), Vec2 location) {
    constexpr float DT = 1.0f / FRAMES_PER_SECOND;
    // Time is derived from this count: after 90 frames currentTime() has moved by 90 / 60 = 1
    // second.
    ++frames;
    if (!inBackground) speaker.advance(DT);
    options.runFrame([&] {
        // Before the touch and the tick, so the game hears of a failed link in the frame after it
        // asked.
        for (; linksNotOpened > 0; --linksNotOpened) callEntry(*application, LINK_NOT_OPENED);
        if (touch) (theDirector.*touch)(FINGER, location);
        theDirector.tick(DT);
    });
}

void Headless::wait(float seconds) {
    // Rounded to whole frames: 0.5 seconds runs 30, and 0.008 seconds (0.48 of a frame) runs none.
    for (long left = std::lround(seconds * FRAMES_PER_SECOND); left > 0; --left) frame();
}

void Headless::tap(Vec2 location) {
    down(location);
    up(location);
}

void Headless::type(const std::string& text) {
    if (const Ref<EditBox> box = theDirector.editor()) {
        box->insert(text);
        box->endEditing();
    }
}

void Headless::background() {
    inBackground = true;
    theDirector.enterBackground();
}

void Headless::foreground() {
    inBackground = false;
    theDirector.enterForeground();
}

Bitmap Headless::screenshot() { return graphics.draw(theDirector.paint()); }

void Headless::showMessageBox(const std::string& title, const std::string& message) {
    boxes.push_back({title, message});
}

}  // namespace host
