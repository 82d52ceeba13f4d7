// Measures the game while it is played.
#pragma once

#include "Stage.h"

namespace benchmark {

struct PlayFigures {
    std::vector<FrameCost> story, balloonGame, memoPad;
    /// After both scenarios, and after both once more in the same run.
    double peakMiB, secondPeakMiB;
    double headlessMs;
};

/// Its window opens on the display that DISPLAY names.
PlayFigures measurePlay();

}  // namespace benchmark
