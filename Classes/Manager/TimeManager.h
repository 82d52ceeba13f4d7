// Dates and durations as text, for the log.
#pragma once

#include "Common/EngineNames.h"

/// A time is a number of seconds since 1970, and is written in the device's time zone.
class TimeManager : public engine::Object {
public:
    static constexpr long RELEASE_DATE = 1531180800;

    struct formatList {
        static constexpr auto DEFALUT = "%Y/%m/%d %H:%M:%S";
        static constexpr auto DATETIME = "%H:%M";
        static constexpr auto DATETIMECELL = "%m/%d(%w)";
        static constexpr auto TALKLISTCELL = "%m月%d日 %H:%M:%S";
    };

    static TimeManager* getInstance() { return director().instance<TimeManager>(); }
    bool init() override;

    int getCurrentTimeForInteger() const { return int(now()); }
    std::string getCurrentTime(const std::string& format) const { return toString(now(), format); }
    long diffCurrentTime(long start) const { return now() - start; }

    std::string toString(long time, const std::string& format = formatList::DEFALUT) const;
    /// 0 if the text does not fit the format.
    long toUnixTime(const char* text, const std::string& format) const;
    /// A duration, such as 1:02:05.
    std::string toTime(long seconds) const;

private:
    static long now() { return director().device().currentTime(); }
};
