/*
 * Turns the game's sound calls into jobs that one thread carries out. Callers post closures to one
 * of two queues under the mutex; run takes them out one by one, orders before preloads, and
 * performs each with the mutex released. The module and the decoded sounds are used on that thread
 * alone, while the music and pause flags stay with the callers. If no device opens, the thread
 * ends and later jobs are dropped.
 */
#include "Mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>

#include "Engine/Log.h"
#include "Host/Shared/DiskStorage.h"

namespace host {

namespace log = engine::log;

const SoundModule* loadSoundModule() {
    void* library = dlopen((programFolder() / "marzipan-sound.so").c_str(), RTLD_LAZY);
    const void* module = library ? dlsym(library, "SOUND_MODULE") : nullptr;
    if (!module) log::error("no sound: %s", dlerror());
    return static_cast<const SoundModule*>(module);
}

namespace {

/// As the sound library declares it.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

[[gnu::format(printf, 5, 6)]] void logAlsa(const char* file, int line, const char* function, int, const char* format,
                                           ...) {
    char message[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    log::debug("sound library: %s:%d (%s) %s", file, line, function, message);
}

/// Without a sound card, the sound library writes a screenful to standard error before the game can say in one line
/// that it is silent. Its messages go to the debug log instead. SDL loads the same library later and finds it set up.
void quietenAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    const auto setHandler =
        alsa ? reinterpret_cast<int (*)(AlsaErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
    if (setHandler) setHandler(logAlsa);
}

}  // namespace

void Mixer::start() {
    // The thread is the last member, so it is destroyed first: its destructor requests a stop and
    // joins before the queues and channels go.
    thread = std::jthread([this](std::stop_token stop) { run(stop); });
}

void Mixer::setSuspended(bool value) {
    suspended = value;
    applyPauses();
}

void Mixer::preload(const std::string& path) {
    post(preloads, [this, path](Channels&) { samplesOf(path); });
}

void Mixer::playEffect(const std::string& path, float volume) {
    post(orders, [this, path, volume](Channels& out) { out.playEffect(samplesOf(path), volume); });
}

void Mixer::playMusic(const std::string& path, bool loop) {
    stopMusic();
    music = loop ? Music::Looping : Music::Once;
    // Raised before the job is posted and lowered once the music has started, so isMusicPlaying
    // sees no gap while the sound is still being decoded.
    ++musicAboutToStart;
    post(orders, [this, path, loop](Channels& out) {
        out.playMusic(samplesOf(path), loop);
        --musicAboutToStart;
    });
    // Comes after the play order, since starting a channel clears its pause: music begun while
    // suspended is then held again.
    setMusicPaused(false);
}

void Mixer::stopMusic() {
    music = Music::None;
    post(orders, &Channels::stopMusic);
}

void Mixer::setMusicPaused(bool paused) {
    musicPaused = paused;
    applyPauses();
}

void Mixer::setMusicVolume(float volume) {
    post(orders, [volume](Channels& out) { out.setMusicVolume(volume); });
}

bool Mixer::isMusicPlaying() const {
    if (music == Music::None || musicPaused) return false;
    const std::lock_guard lock(mutex);
    // Until the device is open channels is null, but no job has run by then, so the count is above
    // zero and the pointer is not followed.
    return music == Music::Looping || (!silent && (musicAboutToStart > 0 || channels->hasMusic()));
}

void Mixer::post(std::deque<Job>& queue, Job job) {
    const std::lock_guard lock(mutex);
    if (!silent) queue.push_back(std::move(job));
    wake.notify_one();
}

void Mixer::applyPauses() {
    // Suspension covers the music's own pause without erasing it: suspended with unpaused music
    // gives (true, true), and resuming with paused music gives (true, false).
    post(orders, [all = suspended, paused = musicPaused](Channels& out) { out.setPaused(all || paused, all); });
}

void Mixer::run(std::stop_token stop) {
    module = loadSoundModule();
    quietenAlsa();
    auto opened = module ? module->openChannels() : nullptr;
    if (module && !opened) log::warning("no audio device, so the game is silent: %s", SDL_GetError());

    std::unique_lock lock(mutex);
    channels = std::move(opened);
    silent = !channels;
    const auto hasWork = [this] { return !orders.empty() || !preloads.empty(); };
    while (!silent && wake.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        // Chosen anew for each job, so an order posted during a preload overtakes the remaining
        // preloads.
        auto& queue = orders.empty() ? preloads : orders;
        const Job job = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        job(*channels);
        lock.lock();
    }
    SDL_TLSCleanup();  // SDL frees a thread's last error message only for threads that it started itself
}

const Samples& Mixer::samplesOf(const std::string& path) {
    // A sound that fails to decode stays as an empty entry, so it is tried and logged once. Map
    // entries do not move, as Channels requires of its samples.
    const auto [entry, isNew] = sounds.try_emplace(path);
    if (isNew) {
        entry->second = module->decode(storage.readAsset(path).value_or(""));
        if (entry->second.empty()) log::error("corrupt sound %s", path.c_str());
    }
    return entry->second;
}

}  // namespace host
