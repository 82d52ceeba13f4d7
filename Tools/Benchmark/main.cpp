// Measures the game against a bare SDL program, on a virtual display, and prints the table of docs/performance.md.

#include <cstdio>

#include "Programs.h"

using namespace benchmark;

namespace {

void printRatio(const char* what, double ms, double bareMs, const char* target) {
    std::printf("| %s | %.2f ms | %.2f ms | %.2f x | %s |\n", what, ms, bareMs, ms / bareMs, target);
}

}  // namespace

int main() try {
    const VirtualDisplay display(1280, 1280);
    setenv("DISPLAY", display.name().c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);  // mixes as for a real device

    std::puts("| | Game | Bare program | Against it | Target |\n|---|--:|--:|--:|--:|");
    const ProgramFigures programs = measurePrograms(display);
    printRatio("Launch to the first frame", programs.launchMs, programs.bareLaunchMs, "1.4 x");
    printRatio("CPU a frame, still screen with music", programs.stillFrameMs, programs.bareFrameMs, "0.1 x");
    printRatio("CPU a frame, minimised", programs.minimisedFrameMs, programs.bareFrameMs, "about 0");
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "benchmark: %s\n", error.what());
    return EXIT_FAILURE;
}
