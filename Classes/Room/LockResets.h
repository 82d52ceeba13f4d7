// A lock remembers how the player left its controls for as long as the program runs. This turns them back.
#pragma once

/// Every lock and screw of the game.
void resetLocksForNewGame();
/// Only those of the bear hunt.
void resetLocksForBearHunt();
