/*
 * Moves the game on frame by frame, switches scenes, and passes touches and typing to the current
 * one. `tick` changes the state and `paint` only reads it, so painting twice gives the same
 * picture. During a fade `services->scene` is already the incoming scene, while the fade holds the
 * outgoing one. Scenes and instances are autoreleased before they are dropped, and the drains at
 * the end of the host's calls let them go.
 */
#include "Director.h"

#include <cmath>

#include "Application.h"
#include "Audio.h"
#include "EditBox.h"
#include "Files.h"
#include "KeyValueStore.h"
#include "Log.h"
#include "Painter.h"
#include "Scene.h"
#include "Scheduler.h"
#include "TextureCache.h"
#include "TouchDispatcher.h"

namespace engine {
namespace {

Director* current = nullptr;

struct Fade {
    Ref<Scene> outgoing;
    Color color;
    Ticks length, elapsed = 0;
};

}  // namespace

// `files` comes first because the three members after it are constructed with it, and members are
// built in the order of their declaration.
struct Director::Services {
    explicit Services(const Platform& platform)
        : files(platform.storage),
          settings(files),
          textures(platform.graphics, platform.storage, files),
          audio(platform.speaker, files) {}

    Files files;
    KeyValueStore settings;
    TextureCache textures;
    Audio audio;
    Scheduler scheduler;
    TouchDispatcher touches;
    // In the order in which they were finished: an instance that asks for another while it is
    // being made comes after it, and so goes before it at the end.
    std::vector<std::pair<std::type_index, Ref<Object>>> instances;
    Ref<Scene> scene;
    std::optional<Fade> fade;
    WeakRef<EditBox> editor;
};

Director& director() { return *current; }

bool hasDirector() { return current; }

Director::Director(Platform platform) : platform(platform), services(std::make_unique<Services>(platform)) {
    log::check(!current, "there is a director already");
    current = this;
}

// Scenes go first, because their destructors talk to the instances.
Director::~Director() {
    // This many ticks are almost ten hours, so a running fade ends here and its outgoing scene
    // leaves.
    advanceFade(INT32_MAX);
    runScene(nullptr);
    scheduler().clear();
    drainAutoreleased();
    while (!services->instances.empty()) {
        // The drain comes after the removal, so that a destructor finds the list whole. If it
        // makes another instance, the loop takes that one too.
        autorelease(services->instances.back().second);
        services->instances.pop_back();
        drainAutoreleased();
    }
    // Last, because the destructors that run above may still call `director()`.
    current = nullptr;
}

Files& Director::files() const { return services->files; }

KeyValueStore& Director::settings() const { return services->settings; }

TextureCache& Director::textures() const { return services->textures; }

Audio& Director::audio() const { return services->audio; }

Scheduler& Director::scheduler() const { return services->scheduler; }

Object* Director::findInstance(std::type_index type) const {
    for (const auto& [known, object] : services->instances) {
        if (known == type) return object;
    }
    return nullptr;
}

Object* Director::keepInstance(std::type_index type, Object* object) {
    // A failed creation is not kept, so the next request tries again.
    if (object) services->instances.emplace_back(type, object);
    return object;
}

void Director::setScreenSize(Size size) {
    screenSize = size;
    graphics().setDesignSize(size);
}

void Director::runScene(Scene* scene) {
    if (Scene* old = services->scene) {
        // The scene may be replaced from within its own action, so it has to outlive the
        // assignment below.
        autorelease(old);
        old->leave();
    }
    services->scene = scene;
    if (scene) scene->enter();
}

void Director::fadeToScene(Scene* scene, float seconds, Color color) {
    if (isFading()) return;
    if (!services->scene) return runScene(scene);
    // The outgoing scene is not told to leave yet: it goes on running until `advanceFade` reaches
    // the end.
    services->fade = {services->scene, color, toTicks(seconds)};
    services->scene = scene;
    scene->enter();
}

bool Director::isFading() const { return services->fade.has_value(); }

Scene* Director::getScene() const { return services->scene; }

void Director::advanceFade(Ticks dt) {
    auto& fade = services->fade;
    if (!fade || (fade->elapsed += dt) < fade->length) return;
    autorelease(fade->outgoing);
    fade->outgoing->leave();
    fade.reset();
}

bool Director::launch(Application& game) {
    application = &game;
    const bool launched = game.didLaunch();
    drainAutoreleased();
    return launched;
}

void Director::enterBackground() {
    if (std::exchange(inBackground, true)) return;
    // The order matters: the game may save in its callback, the settings follow, and draining the
    // files comes last so that it covers both.
    services->touches.cancel();
    if (application) application->didEnterBackground();
    drainAutoreleased();
    settings().flushAgain();
    files().drain();  // the system may end a game in the background without a word
}

void Director::enterForeground() {
    if (std::exchange(inBackground, false) && application) application->willEnterForeground();
    drainAutoreleased();
}

void Director::tick(float dt) {
    if (!framesRunning) return;
    dt = std::min(dt, LONGEST_FRAME);
    if (isFading()) services->touches.cancel();
    if (EditBox* box = editor(); box && isFading()) box->endEditing();

    textures().deliver();
    // A fade that starts during this frame's actions does not advance until the next frame, so it
    // is first painted at its very beginning.
    const bool wasFading = isFading();
    scheduler().advance(toTicks(dt));
    // Asked for after the actions, since one of them may have changed the scene.
    if (Scene* scene = getScene()) scene->physics().step(*scene, dt);
    if (wasFading) advanceFade(toTicks(dt));
    drainAutoreleased();
    settings().flush();
    files().tellFailure();
}

Frame Director::paint() const {
    const auto& fade = services->fade;
    if (!fade) return getScene() ? Painter::paint(*getScene(), screenSize) : Frame();

    // The cover is clear at both ends and opaque in the middle, where the scenes swap unseen. A
    // share of 0.25 gives 1 - |0.5 - 1| = 0.5, an alpha of 127. A fade without length counts as
    // finished.
    const float share = fade->length == 0 ? 1 : float(fade->elapsed) / float(fade->length);
    Frame frame = Painter::paint(share < 0.5f ? *fade->outgoing : *getScene(), screenSize);
    frame.push_back({.image = nullptr,
                     .transform = Transform::placing({}, {}, {screenSize.width, screenSize.height}),
                     .color = fade->color.withAlpha(uint8_t(255 * (1 - std::abs(2 * share - 1)))),
                     .clip = Rect::at({}, screenSize)});
    return frame;
}

void Director::touchBegan(int finger, Vec2 location) {
    services->touches.begin(takesTouches() ? getScene() : nullptr, finger, location);
    // Only now, so that the touch lands on what the player saw while typing.
    if (EditBox* box = editor(); box && !box->claimsTouch(location)) box->endEditing();
}

void Director::touchMoved(int finger, Vec2 location) {
    takesTouches() ? services->touches.move(finger, location) : services->touches.cancel();
}

void Director::touchEnded(int finger, Vec2 location) {
    takesTouches() ? services->touches.end(finger, location) : services->touches.cancel();
}

Node* Director::swallowerAt(Vec2 location) const {
    return takesTouches() ? TouchDispatcher::swallowerAt(*getScene(), location) : nullptr;
}

EditBox* Director::editor() const { return services->editor; }

void Director::setEditor(EditBox* box) {
    services->editor = box;
    box ? device().startTextInput(box->getScreenBox()) : device().stopTextInput();
}

}  // namespace engine
