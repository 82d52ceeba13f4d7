// Passes the mouse, the touch screen and the keyboard on to the game.
#pragma once

#include <SDL.h>

#include "Engine/Director.h"
#include "Viewport.h"

namespace host {

/// Events of other kinds are ignored.
void passInput(const SDL_Event& event, const Viewport& viewport, engine::Director& director);

}  // namespace host
