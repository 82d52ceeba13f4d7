// A box with a message and an OK button, for what the game must say outside its own window, such as why it cannot
// start.
#pragma once

#include <string>

#include "Engine/Platform.h"

namespace host {

enum class BoxEnd {
    NotShown,  ///< there is no display to show it on
    Closed,    ///< by its button, Return, Escape or its window's close button
    Quit,      ///< the process was asked to end, by a signal such as SIGTERM or by closing another of its windows
};

/// Waits until the box is closed or the process is asked to end. The box is drawn by this process and no other, so
/// whatever ends the process takes the box with it.
BoxEnd showMessageBox(const std::string& title, const std::string& message, engine::Language language);

}  // namespace host
