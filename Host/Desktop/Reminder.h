// The one notification that calls back a player who has left the game minimised.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

/// Times are seconds on the wall clock, so that hours for which the computer slept count.
class Reminder {
public:
    /// Replaces the pending one.
    void schedule(std::string text, int64_t due) { pending = {std::move(text), due}; }
    void withdraw() { pending.reset(); }
    /// Hands it, once, to the desktop's notification service, or to the log where there is none.
    void deliverIfDue(const std::string& title, int64_t now);

private:
    struct Pending {
        std::string text;
        int64_t due;
    };

    std::optional<Pending> pending;
};

}  // namespace host
