// Pictures by bare file name: decoded when first needed or ahead of time, and dropped when memory is short.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "Platform.h"

namespace engine {

class Files;

struct Texture {
    std::shared_ptr<Image> image;  ///< null if the file is missing or corrupt
    Size size;
};

class TextureCache {
public:
    using Callback = std::function<void(const Texture&)>;

    /// Beyond this, the pictures that no node shows are dropped, those unused for longest first.
    static constexpr size_t BUDGET_BYTES = 30 << 20;

    TextureCache(Graphics& graphics, Storage& storage, Files& files);

    /// A missing or corrupt picture is reported by name, once.
    Texture get(const std::string& name);
    /// Decodes on the loader thread, in the order asked. `done` runs between frames, and only if the picture loads.
    void loadAsync(const std::string& name, Callback done);
    /// Hands over what the loader thread has finished. For the director.
    void deliver();

private:
    struct Entry {
        Texture texture;
        uint64_t lastUse = 0;
    };
    struct Request {
        std::string name, path;
        Callback done;
        std::shared_ptr<Image> image = {};
    };

    std::shared_ptr<Image> decode(const std::string& path) const;
    Texture store(const std::string& name, std::shared_ptr<Image> image);
    void trim();
    void runLoader(std::stop_token stop);

    Graphics& graphics;
    Storage& storage;
    Files& files;
    std::map<std::string, Entry> entries;
    uint64_t uses = 0;
    size_t bytes = 0;

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Request> waiting, decoded;
    std::jthread loader;
};

}  // namespace engine
