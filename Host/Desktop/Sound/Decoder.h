// Turns a sound file into samples.
#pragma once

#include "SoundModule.h"

namespace host {

Samples decodeSound(const std::string& file);

}  // namespace host
