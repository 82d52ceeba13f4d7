#include "Room/LockResets.h"

void resetLocksForNewGame() { resetLocksForBearHunt(); }

void resetLocksForBearHunt() {}
