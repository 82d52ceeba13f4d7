// An X display of one's own, without a window manager, whose screen can be read.
#pragma once

#include "Engine/Platform.h"
#include "Support/Process.h"

class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);

    /// Such as ":1".
    const std::string& name() const { return displayName; }
    /// Runs xdotool with words that are parted by spaces, and returns what it printed. Throws if it fails.
    std::string xdotool(const std::string& words) const;
    engine::Bitmap screen() const;
    /// Asks the window to close, as a window manager does when its close button is clicked.
    void close(const std::string& window) const;

private:
    TempFolder folder;
    Process server;
    std::string displayName;
};
