/*
 * Starts the bare window and the game as separate processes and learns from what they say when a
 * stage is reached. Launches are timed by the wall clock up to the first frame, while running
 * costs are the CPU time used over a fixed watch. Each state must be announced before its watch
 * begins, or the change itself would be counted.
 */
#include "Programs.h"

#include <thread>

#include "Meter.h"

namespace benchmark {
namespace {

using namespace std::chrono_literals;

constexpr int LAUNCHES = 11;
constexpr auto TITLE_SETTLES = 8s, WATCHED = 4s;

void await(Process& program, const std::string& text) {
    if (!program.says(text)) throw std::runtime_error("a program failed: " + program.errors());
}

double launchMs(const Process::Words& command) {
    const double start = wallMs();
    Process program(command);
    await(program, "first frame shown");
    // The result is worked out before the program's destructor runs, so ending it is not timed.
    return wallMs() - start;
}

double cpuPerFrameMs(const Process& program) {
    const double before = cpuMs(program.id());
    std::this_thread::sleep_for(WATCHED);
    // WATCHED counts whole seconds, so 4 s make 240 sixtieths: 120 ms of CPU come to 0.5 ms each,
    // however many frames were really drawn.
    return (cpuMs(program.id()) - before) / double(WATCHED.count() * 60);
}

}  // namespace

ProgramFigures measurePrograms(const VirtualDisplay& display) {
    const TempFolder saves;
    const Process::Words bareCommand{BIN_DIR "/bare-window"};
    const Process::Words gameCommand{BIN_DIR "/marzipan-room", "--verbose", "--lang=en", "--save-dir", saves.path()};
    ProgramFigures figures;

    // In turns, so that whatever else the machine does weighs on both.
    std::vector<double> bareLaunches, gameLaunches;
    for (int i = 0; i < LAUNCHES; ++i) {
        bareLaunches.push_back(launchMs(bareCommand));
        gameLaunches.push_back(launchMs(gameCommand));
    }
    figures.bareLaunchMs = quantile(bareLaunches, 0.5);
    figures.launchMs = quantile(gameLaunches, 0.5);

    {
        Process bare(bareCommand);
        await(bare, "first frame shown");
        figures.bareFrameMs = cpuPerFrameMs(bare);
        figures.barePeakMiB = peakMemoryMiB(bare.id());
    }

    Process game(gameCommand);
    await(game, "first frame shown");
    std::this_thread::sleep_for(TITLE_SETTLES);
    figures.stillFrameMs = cpuPerFrameMs(game);
    display.xdotool("search --onlyvisible --name Marzipan windowunmap");
    await(game, "minimised");
    figures.minimisedFrameMs = cpuPerFrameMs(game);
    return figures;
}

}  // namespace benchmark
