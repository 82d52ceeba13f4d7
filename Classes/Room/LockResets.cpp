/*
 * Puts the static settings of the locks back to their defaults. They belong to the classes and not
 * to the close-ups, so they outlive a closed view and would carry over into the next game. A new
 * game resets both groups, and the bear hunt only its own. Conditions and items are not touched
 * here.
 */
#include "Room/LockResets.h"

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
#include "Phone/StoreInput.h"
#include "Right/BombClock.h"
#include "Right/GachaInput.h"
#include "Right/StickBoxInput.h"
#include "Right/StickBoxInput2.h"
#include "Right/TvRedBoxInput.h"
#include "Right/TvRedBoxInput2.h"
#include "Right/WeddingTnt.h"

void resetLocksForNewGame() {
    // Front wall.
    ChocoEggInput::currentFileNames = ChocoEggInput::DEFAULT_FILENAMES;
    ConcentInput::currentPassword = ConcentInput::DEFAULT_PASSWORDS;
    WaferDoorInput::currentPassword = WaferDoorInput::DEFAULT_PASSWORDS;
    WaferDoor::currentScrewFlgs = WaferDoor::DEFAULT_SCREW_FLGS;

    // Right wall.
    GachaInput::currentColor = GachaInput::DEFAULT_COLOR;
    // Assigning copies the list, so turning a stick later leaves the default as it was.
    StickBoxInput::currentScaleX = StickBoxInput::DEFAULT_SCALE_X;
    TvRedBoxInput::currentPasswords = TvRedBoxInput::DEFAULT_PASSWORDS;

    // Back wall.
    KitKatInput::currentBarList = KitKatInput::DEFAULT_BAR_LIST;
    RangeInput::currentBarList = RangeInput::DEFAULT_BAR_LIST;

    // Left wall.
    DrawerTopInput::currentColorTypes = DrawerTopInput::DEFAULT_COLOR_TYPES;
    DrawerCenterInput::currentPasswords = DrawerCenterInput::DEFAULT_PASSWORDS;
    DrawerBottomInput::currentFileNames = DrawerBottomInput::DEFAULT_FILENAMES;

    // Phone.
    StoreInput::currentFileNames = StoreInput::DEFAULT_FILENAMES;

    // The hunt's locks are reset here as well, so a lock listed below needs no second line above.
    resetLocksForBearHunt();
}

// A hunt that starts on its own must leave the normal game's settings alone, so only locks that
// belong to the hunt go here. A new hunt lock with a static setting needs its line in this method.
void resetLocksForBearHunt() {
    // Right wall.
    BombClock::currentShortNeedleAngle = BombClock::DEFAULT_SHORT_NEEDLE_ANGLE;
    BombClock::currentLongNeedleAngle = BombClock::DEFAULT_LONG_NEEDLE_ANGLE;
    StickBoxInput2::currentColorTypes = StickBoxInput2::DEFAULT_COLOR_TYPES;
    TvRedBoxInput2::currentPasswords = TvRedBoxInput2::DEFAULT_PASSWORDS;
    // Both flags become true again, which means that both screws are back in.
    WeddingTnt::currentScrewFlgs = WeddingTnt::DEFAULT_SCREW_FLGS;

    // Left wall.
    PostInput2::currentPassword = PostInput2::DEFAULT_PASSWORDS;
}
