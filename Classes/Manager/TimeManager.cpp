/*
 * Converts between seconds and local time text with the C and C++ time functions, and logs the
 * present moment and the release date on initialisation.
 */
#include "Manager/TimeManager.h"

#include <ctime>
#include <iomanip>
#include <sstream>

bool TimeManager::init() {
    Log::debug("現在 %ld", now());
    Log::debug("\nリリース日 %s\n", toString(RELEASE_DATE).c_str());
    return true;
}

std::string TimeManager::toString(long time, const std::string& format) const {
    const std::time_t moment = time;
    const std::tm* local = std::localtime(&moment);
    char text[256];
    // A null `local`, or a text that does not fit the buffer, gives length 0 and so an empty
    // string.
    return {text, local ? std::strftime(text, sizeof text, format.c_str(), local) : 0};
}

long TimeManager::toUnixTime(const char* text, const std::string& format) const {
    std::tm local{};
    // With -1, `mktime` works out for itself whether daylight saving applies at that moment.
    local.tm_isdst = -1;
    if (std::istringstream(text) >> std::get_time(&local, format.c_str())) return std::mktime(&local);
    // Not on standard output, where a host may be answering commands.
    Log::warning("文字列からUnixTimeへの変換に失敗しました");
    return 0;
}

std::string TimeManager::toTime(long seconds) const {
    const auto twoDigits = [](long number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    // Hours do not wrap at a day: 90061 gives 25:01:01.
    return std::to_string(seconds / 3600) + ':' + twoDigits(seconds % 3600 / 60) + ':' + twoDigits(seconds % 60);
}
