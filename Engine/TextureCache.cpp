/*
 * Keeps decoded pictures by name within a byte budget. `get` decodes on the calling thread, while
 * `loadAsync` queues a request that the loader thread decodes and `deliver` later stores and hands
 * over. The mutex guards only the two queues. The entries, the use counter and the byte total are
 * touched without it, so `get` and `deliver` have to be called from one thread.
 */
#include "TextureCache.h"

#include "Files.h"
#include "Log.h"

namespace engine {
namespace {

/// The loader waits for the frames to catch up, so that a long list neither piles up nor stalls one frame.
constexpr size_t DECODED_AHEAD = 4;

size_t bytesOf(const Texture& texture) { return sizeof(Color) * size_t(texture.size.width * texture.size.height); }

}  // namespace

TextureCache::TextureCache(Graphics& graphics, Storage& storage, Files& files)
    : graphics(graphics), storage(storage), files(files) {}

Texture TextureCache::get(const std::string& name) {
    if (const auto known = entries.find(name); known != entries.end()) {
        known->second.lastUse = ++uses;
        return known->second.texture;
    }
    const auto path = files.require("picture", name);
    // A failure is stored too, with a null image, so the next call finds it and does not read the
    // file again.
    return store(name, path ? decode(*path) : nullptr);
}

void TextureCache::loadAsync(const std::string& name, Callback done) {
    const auto path = files.require("picture", name);
    if (!path) return;
    if (!loader.joinable()) loader = std::jthread([this](std::stop_token stop) { runLoader(stop); });
    const std::lock_guard lock(mutex);
    waiting.push_back({name, *path, std::move(done)});
    wake.notify_one();
}

void TextureCache::deliver() {
    std::deque<Request> finished;
    {
        const std::lock_guard lock(mutex);
        if (decoded.empty()) return;
        // Taken out so that the callbacks run without the lock. One that calls `loadAsync` would
        // otherwise lock a mutex its own thread holds.
        finished.swap(decoded);
        wake.notify_one();
    }
    for (const Request& request : finished) {
        // The name may have been stored since it was asked for, by `get` or by an earlier request
        // for it. Storing it twice would count its bytes twice.
        const Texture texture = entries.contains(request.name) ? get(request.name) : store(request.name, request.image);
        if (texture.image) request.done(texture);
    }
}

std::shared_ptr<Image> TextureCache::decode(const std::string& path) const {
    auto image = graphics.decode(storage.readAsset(path).value_or(""));
    if (!image) log::error("corrupt picture %s", path.c_str());
    return image;
}

Texture TextureCache::store(const std::string& name, std::shared_ptr<Image> image) {
    const Texture texture{image, image ? image->size() : Size()};
    entries[name] = {texture, ++uses};
    bytes += bytesOf(texture);
    // `texture` still shares the image here, so the entry just stored cannot be the one dropped.
    trim();
    return texture;
}

void TextureCache::trim() {
    while (bytes > BUDGET_BYTES) {
        auto oldest = entries.end();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            // A count of 1 means that only the cache holds the image. Failed entries have a count
            // of 0 and stay, at no cost in bytes.
            if (entry->second.texture.image.use_count() != 1) continue;
            if (oldest == entries.end() || entry->second.lastUse < oldest->second.lastUse) oldest = entry;
        }
        // What is left is in use, so the total stays over the budget until a later `store` tries
        // again.
        if (oldest == entries.end()) return;
        bytes -= bytesOf(oldest->second.texture);
        entries.erase(oldest);
    }
}

void TextureCache::runLoader(std::stop_token stop) {
    std::unique_lock lock(mutex);
    const auto hasWork = [this] { return !waiting.empty() && decoded.size() < DECODED_AHEAD; };
    while (wake.wait(lock, stop, hasWork) && !stop.stop_requested()) {
        Request request = std::move(waiting.front());
        waiting.pop_front();
        // Decoding is slow, so it runs unlocked and holds up neither `loadAsync` nor `deliver`.
        lock.unlock();
        request.image = decode(request.path);
        lock.lock();
        decoded.push_back(std::move(request));
    }
}

}  // namespace engine
