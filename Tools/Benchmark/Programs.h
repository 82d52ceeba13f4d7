// Measures the game's own program from outside, beside the bare one.
#pragma once

#include "Support/VirtualDisplay.h"

namespace benchmark {

struct ProgramFigures {
    double bareLaunchMs, launchMs;
    /// CPU for each sixtieth of a second.
    double bareFrameMs, stillFrameMs, minimisedFrameMs;
    double barePeakMiB;
};

/// They open their windows on the display that DISPLAY names, which must be this one.
ProgramFigures measurePrograms(const VirtualDisplay& display);

}  // namespace benchmark
