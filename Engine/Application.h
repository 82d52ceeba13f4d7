// What a game gives the engine.
#pragma once

#include "Platform.h"

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Asked once, before the window is opened.
    virtual SurfaceBits surfaceBits() const = 0;
    /// Sets the director up and runs the first scene.
    virtual bool didLaunch() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
    /// The functions that the host may call, from any thread.
    virtual const MethodTable& entries() const = 0;
};

}  // namespace engine
