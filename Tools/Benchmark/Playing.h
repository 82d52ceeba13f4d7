// Measures the game while it is played.
#pragma once

#include "Stage.h"

namespace benchmark {

struct PlayFigures {
    std::vector<FrameCost> story, balloonGame, memoPad;
    double peakMiB;
    /// From playing both scenarios once more in the same run.
    double peakGrowthMiB, heapGrowthMiB;
    double headlessMs;
};

/// Its window opens on the display that DISPLAY names.
PlayFigures measurePlay();

}  // namespace benchmark
