// The game as a host sees it: how it starts, and what it does when the player leaves and comes back.
#pragma once

#include "Engine/Application.h"

class GameApplication : public engine::Application {
public:
    GameApplication();

    engine::SurfaceBits surfaceBits() const override { return {8, 8, 8, 8, 24, 8}; }
    bool didLaunch() override;
    /// Saves, and leaves the current hint with the host as a reminder.
    void didEnterBackground() override;
    void willEnterForeground() override;
    const engine::MethodTable& entries() const override;
};
