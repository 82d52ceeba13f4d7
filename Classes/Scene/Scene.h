// The base of the game's screens: title, play, ending, credits and splash.
#pragma once

#include "Common/EngineNames.h"

namespace Quorin {

/// A scene does not listen for touches. One that wants those of the whole screen adds an `Interface`, which calls
/// these hooks.
class Scene : public Node {
public:
    Scene() { setContentSize(director().getScreenSize()); }

    virtual void touch(Vec2 /*location*/) {}
    virtual void touchMoved(Vec2 /*location*/) {}
    virtual void touchEnded(Vec2 /*location*/) {}
    virtual void touchCancelled(Vec2 /*location*/) {}

    virtual void touch(Vec2 /*location*/, int /*finger*/) {}
    virtual void touchMoved(Vec2 /*location*/, int /*finger*/) {}
    virtual void touchEnded(Vec2 /*location*/, int /*finger*/) {}
    virtual void touchCancelled(Vec2 /*location*/, int /*finger*/) {}
};

}  // namespace Quorin
