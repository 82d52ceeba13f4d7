#include "LockResets.h"

#include "Back/KitKatInput.h"
#include "Back/RangeInput.h"
#include "Front/ChocoEggInput.h"
#include "Front/ConcentInput.h"
#include "Front/WaferDoor.h"
#include "Front/WaferDoorInput.h"

void resetLocksForNewGame() {
    // Front wall.
    ChocoEggInput::currentFileNames = ChocoEggInput::DEFAULT_FILENAMES;
    ConcentInput::currentPassword = ConcentInput::DEFAULT_PASSWORDS;
    WaferDoorInput::currentPassword = WaferDoorInput::DEFAULT_PASSWORDS;
    WaferDoor::currentScrewFlgs = WaferDoor::DEFAULT_SCREW_FLGS;

    // Right wall.

    // Back wall.
    KitKatInput::currentBarList = KitKatInput::DEFAULT_BAR_LIST;
    RangeInput::currentBarList = RangeInput::DEFAULT_BAR_LIST;

    // Left wall.

    // Phone.

    resetLocksForBearHunt();
}

void resetLocksForBearHunt() {
    // Right wall.

    // Left wall.
}
