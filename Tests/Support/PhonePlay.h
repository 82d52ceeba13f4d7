// The touches that unlock the phone and win its games. They go by what is on the screen, as a player does.
#pragma once

#include "Player.h"

/// From the room to the phone's screen. The phone must be on its stand.
Player& openPhone(Player& player);
/// One stroke through the dots, which count in rows from the top left. Unless told otherwise, as the paint runs.
Player& tracePattern(Player& player, const std::vector<int>& dots = {1, 4, 7, 8, 5, 2, 3, 6, 9});
/// In the store, from five hearts. Returns before the password is accepted.
Player& enterStorePassword(Player& player);

/// From a game's title through its pages, until it takes taps.
Player& readRules(Player& player);
/// The middles of the balloons that are left, on the screen or off it.
std::vector<Vec2> balloonsLeft(const Player& player);
/// Shoots until the last balloon has burst.
Player& popBalloons(Player& player);
/// Turns the tiles until the last has come upright.
Player& turnTilesUpright(Player& player);

/// From the home screen, until the glue is in the bar and its zoom is closed.
Player& winBalloonGame(Player& player);
/// From the home screen, until the window has opened and the phone is back.
Player& winTileGame(Player& player);
