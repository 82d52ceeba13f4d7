// Something that the game played or asked of its host.
#pragma once

#include "Engine/Platform.h"

namespace host {

struct Event {
    enum class Kind { Effect, Music, Host };

    Kind kind;
    // Of an effect, and of music at its start.
    std::string file = {};  ///< the bare name
    float volume = 0;
    // Of a call to the host.
    std::string method = {};
    engine::MethodTable::Arguments args = {};

    bool operator==(const Event&) const = default;
};

}  // namespace host
