#include "Stage.h"

#include <unistd.h>

#include "Meter.h"

namespace benchmark {

bool Stage::WatchedDisk::write(const std::string& name, const std::string& bytes) {
    written = true;
    return DiskStorage::write(name, bytes);
}

Stage::Stage() {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    mixer.start();
    player.options.graphics = &window;
    player.options.speaker = &mixer;
    player.options.runFrame = [this](const auto& work) { runFrame(work); };
}

std::vector<FrameCost> Stage::record(bool inRealTime, const std::function<void()>& play) {
    recorded.emplace();
    paced = inRealTime;
    play();
    return *std::exchange(recorded, {});
}

void Stage::runFrame(const std::function<void()>& work) {
    if (!recorded) return work();
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<float>(director().getFrameInterval());
    const std::string viewBefore = player.topView();
    const double allBefore = cpuMs(getpid()), mainBefore = threadCpuMs();
    SDL_PumpEvents();
    work();
    window.show(director().paint());
    const double all = cpuMs(getpid()) - allBefore, main = threadCpuMs() - mainBefore;

    const std::string view = player.topView();
    recorded->push_back({all, main, view == viewBefore ? "" : view, std::exchange(disk.written, false)});
    if (paced) std::this_thread::sleep_until(due);
}

}  // namespace benchmark
