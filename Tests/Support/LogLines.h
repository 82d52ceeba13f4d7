// Catches the log for as long as it lives. An error that the test has not taken fails it.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <utility>

#include "Engine/Log.h"

class LogLines {
public:
    using Level = engine::log::Level;

    LogLines() {
        engine::log::setSink([this](Level level, const std::string& line) {
            const std::lock_guard lock(mutex);
            lines[level].push_back(line);
        });
    }
    ~LogLines() {
        engine::log::setSink(nullptr);
        for (const std::string& line : take()) ADD_FAILURE() << "logged as an error: " << line;
    }

    /// The lines of that level since the last call.
    std::vector<std::string> take(Level level = Level::Error) {
        const std::lock_guard lock(mutex);
        return std::exchange(lines[level], {});
    }

private:
    std::mutex mutex;
    std::map<Level, std::vector<std::string>> lines;
};
