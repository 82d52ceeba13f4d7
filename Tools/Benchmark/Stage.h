// Lets the tests' player play in a real window, with the real mixer and disk, and notes what each frame costs.
#pragma once

#include "Host/Desktop/Mixer.h"
#include "Host/Desktop/Window.h"
#include "Support/Player.h"
#include "Support/TempFolder.h"

namespace benchmark {

/// From the touch, if there was one, until the picture is on the screen.
struct FrameCost {
    double allThreadsMs, mainThreadMs;
    /// The wall time that writing, flushing and renaming saved files took, on the thread that saves in the background.
    double diskWaitMs;
    std::string openedView;  ///< empty unless another view came on top
    bool saved, changedScene;
};

class Stage {
public:
    Stage();

    /// The frames of `play` that drew or saved. Paced, they follow each other as they do for a player;
    /// otherwise as fast as they can. Outside it nothing is drawn. A recording within a recording takes its frames for
    /// itself.
    std::vector<FrameCost> record(bool paced, const std::function<void()>& play);

private:
    struct WatchedDisk : host::DiskStorage {
        using DiskStorage::DiskStorage;
        bool write(const std::string& name, const std::string& bytes) override;
        bool flush(const std::string& name) override;
        bool rename(const std::string& from, const std::string& to) override;
        bool remove(const std::string& name) override;

        bool written = false;
        double waitedMs = 0;

    private:
        bool timed(const std::function<bool()>& change);
    };

    struct Recording {
        bool paced;
        std::vector<FrameCost> frames = {};
    };

    void runFrame(const std::function<void()>& work);

    TempFolder saves;
    WatchedDisk disk{host::builtAssets(), saves.path()};
    host::Window window{engine::Language::English};
    host::Mixer mixer{disk};
    Recording* recording = nullptr;

public:
    /// Last, so that the game ends before its window does.
    Player player;
};

}  // namespace benchmark
