// Web pages, opened by the desktop's own opener.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace host {

/// The opener runs beside the game, as it may take its time, or even wait for the browser to close. Whether it has
/// failed is known only once it has ended.
class LinkOpener {
public:
    static constexpr auto OPENER = "xdg-open";

    /// Anything but a web address is refused.
    void open(const std::string& url);
    /// How many pages have failed to open since the last call, each logged with its reason.
    int takeFailures();
    /// Whether an opener has not ended yet, as far as the last `takeFailures` saw.
    bool isBusy() const { return !openings.empty(); }

private:
    struct Opening {
        pid_t opener;
        std::string url;
    };

    std::vector<Opening> openings;
    int failures = 0;
};

}  // namespace host
