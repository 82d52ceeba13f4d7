#include "LockResets.h"

#include "Back/KitKatInput.h"
#include "Back/RangeInput.h"
#include "Front/ChocoEggInput.h"
#include "Front/ConcentInput.h"
#include "Front/WaferDoor.h"
#include "Front/WaferDoorInput.h"
#include "Left/DrawerBottomInput.h"
#include "Left/DrawerCenterInput.h"
#include "Left/DrawerTopInput.h"
#include "Left/PostInput2.h"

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
    DrawerTopInput::currentColorTypes = DrawerTopInput::DEFAULT_COLOR_TYPES;
    DrawerCenterInput::currentPasswords = DrawerCenterInput::DEFAULT_PASSWORDS;
    DrawerBottomInput::currentFileNames = DrawerBottomInput::DEFAULT_FILENAMES;

    // Phone.

    resetLocksForBearHunt();
}

void resetLocksForBearHunt() {
    // Right wall.

    // Left wall.
    PostInput2::currentPassword = PostInput2::DEFAULT_PASSWORDS;
}
