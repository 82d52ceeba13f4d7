// Flags and numbers that survive a restart.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

class Files;

/// A key that was never written, or holds the other type, reads as false or 0. So does every key of a damaged file.
class KeyValueStore {
public:
    static constexpr auto FILE_NAME = "settings.json";

    explicit KeyValueStore(Files& files);

    bool getBool(const std::string& key) const { return get<bool>(key); }
    int getInt(const std::string& key) const { return get<int>(key); }
    void set(const std::string& key, std::variant<bool, int> value);

    /// Saves what has changed. The director does so after every frame, so changes made together are saved together.
    void flush();
    /// As `flush`, and also tries again if the last save failed.
    void flushAgain();

private:
    template <class T>
    T get(const std::string& key) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T();
    }

    Files& files;
    std::map<std::string, std::variant<bool, int>> values;
    bool changed = false, failed = false;
};

}  // namespace engine
