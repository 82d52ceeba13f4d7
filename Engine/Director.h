// The engine's one entrance: it runs the scene, and owns the services that the game uses.
#pragma once

#include <typeindex>

#include "Node.h"
#include "Platform.h"

namespace engine {

class Application;
class Audio;
class EditBox;
class Files;
class KeyValueStore;
class Scene;
class Scheduler;
class TextureCache;

/// A host makes one. While it lives, `director()` finds it.
class Director {
public:
    /// A longer frame counts as this long, so that a stall does not skip what the player should see.
    static constexpr float LONGEST_FRAME = 0.1f;

    explicit Director(Platform platform);
    ~Director();

    // For the game.

    Graphics& graphics() const { return platform.graphics; }
    Device& device() const { return platform.device; }
    const MethodTable& hostMethods() const { return platform.hostMethods; }
    Files& files() const;
    KeyValueStore& settings() const;
    TextureCache& textures() const;
    Audio& audio() const;
    Scheduler& scheduler() const;

    /// The one instance of a class: made on first use, and kept for as long as the director.
    template <class T>
    T* instance() {
        Object* known = findInstance(typeid(T));
        return static_cast<T*>(known ? known : keepInstance(typeid(T), make<T>()));
    }

    Size getScreenSize() const { return screenSize; }
    void setScreenSize(Size size);
    float getFrameInterval() const { return frameInterval; }
    void setFrameInterval(float seconds) { frameInterval = seconds; }
    void stopFrames() { framesRunning = false; }
    void startFrames() { framesRunning = true; }

    void runScene(Scene* scene);
    /// The old scene fades to the colour and the new one out of it. Until that is over both run their actions
    /// and neither takes touches. Ignored during another fade.
    void fadeToScene(Scene* scene, float seconds, Color color);
    bool isFading() const;
    /// During a fade, the incoming one.
    Scene* getScene() const;

    // For the host.

    bool launch(Application& game);
    void enterBackground();
    void enterForeground();
    bool areFramesRunning() const { return framesRunning; }
    /// Lets `dt` seconds pass.
    void tick(float dt);
    /// What the screen shows now.
    Frame paint() const;

    /// Locations are design coordinates. One finger counts at a time.
    void touchBegan(int finger, Vec2 location);
    void touchMoved(int finger, Vec2 location);
    void touchEnded(int finger, Vec2 location);
    /// The node that would swallow a touch there, if any.
    Node* swallowerAt(Vec2 location) const;

    /// The box being edited, if any.
    EditBox* editor() const;
    void setEditor(EditBox* box);

private:
    struct Services;

    Object* findInstance(std::type_index type) const;
    Object* keepInstance(std::type_index type, Object* object);
    bool takesTouches() const { return framesRunning && getScene() && !isFading(); }
    void advanceFade(Ticks dt);

    Platform platform;
    std::unique_ptr<Services> services;
    Application* application = nullptr;
    Size screenSize;
    float frameInterval = 1.0f / 60;
    bool framesRunning = true, inBackground = false;
};

Director& director();
bool hasDirector();

inline Language currentLanguage() { return director().device().language(); }

}  // namespace engine
