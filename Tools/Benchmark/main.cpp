// Measures the game against a bare SDL program, on a virtual display, and prints the table of docs/performance.md.

#include <algorithm>
#include <cstdio>

#include "Meter.h"
#include "Playing.h"
#include "Programs.h"

using namespace benchmark;

namespace {

// Prints one row of the table: 300 ms against a bare 200 ms gives 1.50 x. The target is only text
// and is not compared with the result.
void printRatio(const char* what, double ms, double bareMs, const char* target) {
    std::printf("| %s | %.2f ms | %.2f ms | %.2f x | %s |\n", what, ms, bareMs, ms / bareMs, target);
}

/// One in a hundred costs more, such as a frame during which the mixer's thread decodes a sound.
double busyFrameMs(const std::vector<FrameCost>& frames) {
    std::vector<double> costs;
    // Threads that run side by side add up here, so a frame can cost more CPU than the time it
    // took.
    for (const FrameCost& frame : frames) costs.push_back(frame.allThreadsMs);
    return quantile(costs, 0.99);
}

// Sorts the frames by what happened in them, judging all but the disk's wait by the main thread's
// time.
void printOpenings(const std::vector<FrameCost>& frames) {
    constexpr double FRAME_MS = 1000.0 / 60;
    std::map<std::string, double> slowest;
    std::vector<double> openings, saves, diskWaits, sceneChanges;
    // The names follow the order of FrameCost's fields. Swapping two of its doubles would still
    // compile and mix up the figures.
    for (const auto& [allThreadsMs, ms, diskWaitMs, view, saved, changedScene] : frames) {
        // Comes before the check for a new scene, so that the wait of every saving frame is
        // counted.
        if (saved) diskWaits.push_back(diskWaitMs);
        if (changedScene) {
            sceneChanges.push_back(ms);
            // Building a scene would drown the other costs. A 40 ms frame that changes the scene
            // and also saves adds 40 to the scene changes, and nothing to the saves or openings.
            continue;
        }
        if (saved) saves.push_back(ms);
        if (view.empty()) continue;
        openings.push_back(ms);
        // A view seen for the first time starts at 0, so its first cost is taken as it is.
        slowest[view] = std::max(slowest[view], ms);
    }
    // The first pair settles the type that the braces of the second are read as. A frame that both
    // saved and opened a view is in both lists.
    for (const auto& [what, costs] : {std::pair("Opening a view", openings), {"A frame that saves", saves}}) {
        std::printf("| %s: median, slowest | %.1f ms, %.1f ms | | | 16.7 ms |\n", what, quantile(costs, 0.5),
                    quantile(costs, 1));
    }
    std::printf("| A save's wait for the disk: median, slowest | %.1f ms, %.1f ms | | | |\n", quantile(diskWaits, 0.5),
                quantile(diskWaits, 1));
    std::printf("| Building the next scene: median, slowest | %.1f ms, %.1f ms | | | |\n", quantile(sceneChanges, 0.5),
                quantile(sceneChanges, 1));
    // The count takes in every view that was opened, the names only the slow ones: one whose worst
    // was 15 ms is counted but not listed.
    std::printf("\nOf %zu views, these took longer than a frame at least once:", slowest.size());
    for (const auto& [view, ms] : slowest) {
        if (ms > FRAME_MS) std::printf(" %s (%.0f ms)", view.c_str(), ms);
    }
    std::puts("");
}

}  // namespace

int main() try {
    const VirtualDisplay display(1280, 1280);
    // Set before any program is started or window opened, because the started programs inherit
    // these and the stage's window reads them in this process.
    setenv("DISPLAY", display.name().c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);  // mixes as for a real device

    std::puts("| | Game | Bare program | Against it | Target |\n|---|--:|--:|--:|--:|");
    const ProgramFigures programs = measurePrograms(display);
    printRatio("Launch to the first frame", programs.launchMs, programs.bareLaunchMs, "1.4 x");
    printRatio("CPU a frame, still screen with music", programs.stillFrameMs, programs.bareFrameMs, "0.1 x");
    printRatio("CPU a frame, minimised", programs.minimisedFrameMs, programs.bareFrameMs, "about 0");
    // Brings out the finished rows before the long play, even when the output goes to a file and
    // is buffered.
    std::fflush(stdout);

    const PlayFigures play = measurePlay();
    printRatio("CPU in a busy frame of the balloon game", busyFrameMs(play.balloonGame), programs.bareFrameMs, "2 x");
    printRatio("CPU in a busy frame of a full memo pad", busyFrameMs(play.memoPad), programs.bareFrameMs, "2 x");
    printRatio("CPU in a busy frame of the whole story", busyFrameMs(play.story), programs.bareFrameMs, "");
    // The sign is always printed: 180 MiB against 60 MiB gives +120 MiB.
    std::printf("| Peak memory, both scenarios | %.0f MiB | %.0f MiB | %+.0f MiB | +150 MiB |\n", play.peakMiB,
                programs.barePeakMiB, play.peakMiB - programs.barePeakMiB);
    std::printf("| A second round adds: to the peak, to the heap in use | %.1f MiB, %.1f MiB | | | none |\n",
                play.peakGrowthMiB, play.heapGrowthMiB);
    std::printf("| Both scenarios, headless | %.2f s | | | 5 s |\n", play.headlessMs / 1000);
    printOpenings(play.story);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The display has already been destroyed here, since the locals of main end before its handler
    // runs. Rows printed earlier still stand.
    std::fprintf(stderr, "benchmark: %s\n", error.what());
    return EXIT_FAILURE;
}
