/*
 * Joins the player to a real window, mixer and disk, and charges each frame with its costs. Every
 * frame of the player goes through runFrame, which adds a FrameCost to the current recording, if
 * there is one. The disk notes writes and waiting time on the thread that saves, and draining the
 * files before these notes are reset and read ties them to one frame.
 */
#include "Stage.h"

#include <unistd.h>

#include "Engine/Files.h"
#include "Meter.h"

namespace benchmark {

bool Stage::WatchedDisk::write(const std::string& name, const std::string& bytes) {
    // Set even if the write then fails. Flushing, renaming and removing add to the wait but do not
    // mark a frame as one that saved.
    written = true;
    return timed([&] { return DiskStorage::write(name, bytes); });
}

bool Stage::WatchedDisk::flush(const std::string& name) {
    return timed([&] { return DiskStorage::flush(name); });
}

bool Stage::WatchedDisk::rename(const std::string& from, const std::string& to) {
    return timed([&] { return DiskStorage::rename(from, to); });
}

bool Stage::WatchedDisk::remove(const std::string& name) {
    return timed([&] { return DiskStorage::remove(name); });
}

bool Stage::WatchedDisk::timed(const std::function<bool()>& change) {
    const double start = wallMs();
    const bool done = change();
    waitedMs += wallMs() - start;
    return done;
}

Stage::Stage() {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    mixer.start();
    player.options.storage = &disk;
    player.options.graphics = &window;
    player.options.speaker = &mixer;
    player.options.savesInBackground = true;
    player.options.runFrame = [this](const auto& work) { runFrame(work); };
}

std::vector<FrameCost> Stage::record(bool paced, const std::function<void()>& play) {
    Recording own{paced};
    Recording* const outer = std::exchange(recording, &own);
    play();
    recording = outer;
    return std::move(own.frames);
}

void Stage::runFrame(const std::function<void()>& work) {
    if (!recording) return work();
    // So that each frame counts the saves that it made, and the wait for them, and no others.
    director().files().drain();
    disk.written = false;
    disk.waitedMs = 0;
    // Fixed before the work, so the sleep fills only what is left: with an interval of 16 ms, 5 ms
    // of work leave 11. A late frame does not sleep, and the next one counts from its own start.
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<float>(director().getFrameInterval());
    const std::string viewBefore = player.topView(), sceneBefore = player.scene();
    const double allBefore = cpuMs(getpid()), mainBefore = threadCpuMs();
    SDL_PumpEvents();
    work();
    const bool drawn = window.show(director().paint());
    // Read before draining, so that waiting for the saves, and what they still cost, stays out of
    // the CPU figures.
    const double all = cpuMs(getpid()) - allBefore, main = threadCpuMs() - mainBefore;

    director().files().drain();
    const std::string view = player.topView();
    // Closing a view counts too, if the one beneath it has another name.
    const bool opened = view != viewBefore, saved = std::exchange(disk.written, false);
    const double diskWait = std::exchange(disk.waitedMs, 0);
    if (drawn || saved)
        recording->frames.push_back({all, main, diskWait, opened ? view : "", saved, player.scene() != sceneBefore});
    if (recording->paced) std::this_thread::sleep_until(due);
}

}  // namespace benchmark
