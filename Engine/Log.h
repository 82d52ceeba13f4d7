// The log. Safe to use from any thread.
#pragma once

#include <functional>
#include <source_location>
#include <string>

namespace engine::log {

enum class Level {
    Debug,    ///< chatter, dropped unless the log is verbose
    Warning,  ///< something outside the program went wrong, and play goes on
    Error,    ///< the program or its assets are at fault
};

using Sink = std::function<void(Level, const std::string& line)>;

/// Lines go to standard error unless there is a sink.
void setSink(Sink sink);
void setVerbose(bool verbose);
bool isVerbose();

[[gnu::format(printf, 1, 2)]] void debug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void warning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void error(const char* format, ...);

/// The debug assertion: logs the message and the caller's place unless `holds`, and goes on. Returns `holds`.
bool check(bool holds, const std::string& message, std::source_location where = std::source_location::current());

}  // namespace engine::log
