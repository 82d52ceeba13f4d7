// The commands of `drive`, which plays the game without a window.
#pragma once

#include "Headless.h"

namespace host {

inline constexpr auto DRIVE_USAGE = R"(usage: drive [--save-dir DIR] [--lang en|ja|ko] [--seed N] [--verbose]

Reads one command per line and answers each with one line of JSON. Points are design coordinates, from the bottom
left. Without --save-dir, saves are kept in memory. At the end of input it exits without saving.

  wait SECONDS                 runs frames on the virtual clock
  down X Y, move X Y, up X Y   one touch event, then one frame
  tap X Y                      down, then up
  type TEXT                    types into the box being edited and ends the editing
  background, foreground       leaves the game and comes back
  shot FILE                    writes the screen as a PNG
  tree                         the running scene
  at X Y                       the id of the node that would swallow a touch there
  events                       what was played and asked of the host since the last time
)";

/// Carries out one command and answers with one line of JSON, without the line feed.
std::string drive(Headless& host, const std::string& command);

}  // namespace host
