/*
 * Formats printf-style messages and passes each line to the sink, or to standard error if there is
 * none. The public functions collect their arguments and end in `write`, whose mutex also guards
 * the sink.
 */
#include "Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

std::mutex mutex;
Sink currentSink;
std::atomic<bool> verboseLog = false;

void write(Level level, const char* format, va_list arguments) {
    va_list again;
    // The first pass only measures the line but uses up `arguments`, so the second needs a copy.
    va_copy(again, arguments);
    std::string line(std::vsnprintf(nullptr, 0, format, arguments), '\0');
    // The extra byte is for the terminating null; without it the last character would be lost.
    std::vsnprintf(line.data(), line.size() + 1, format, again);
    va_end(again);

    const std::lock_guard lock(mutex);
    // The sink runs under the lock, so it must not log or call `setSink` itself.
    if (currentSink) return currentSink(level, line);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

}  // namespace

void setSink(Sink sink) {
    const std::lock_guard lock(mutex);
    currentSink = std::move(sink);
}

void setVerbose(bool verbose) { verboseLog = verbose; }

bool isVerbose() { return verboseLog; }

void debug(const char* format, ...) {
    if (!verboseLog) return;
    va_list arguments;
    va_start(arguments, format);
    write(Level::Debug, format, arguments);
    va_end(arguments);
}

void warning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(Level::Warning, format, arguments);
    va_end(arguments);
}

void error(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(Level::Error, format, arguments);
    va_end(arguments);
}

bool check(bool holds, const std::string& message, std::source_location where) {
    if (holds) return true;
    // Passed as an argument, a message may contain percent signs.
    error("Assert failed: %s", message.c_str());
    error("%s function:%s line:%d", where.file_name(), where.function_name(), int(where.line()));
    return false;
}

}  // namespace engine::log
