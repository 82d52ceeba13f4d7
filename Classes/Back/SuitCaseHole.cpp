/*
 * Plays the turning of the key and then closes itself, so that the suitcase view below can open
 * the lid.
 */
#include "Back/SuitCaseHole.h"

bool SuitCaseHole::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    onItemUsed(front(), ItemType::Key, [this] { turnKey(); });
    return show();
}

void SuitCaseHole::turnKey() {
    playEffectAfter(2.5f, Sound::DOOR_OPEN_LIGHT, 0.5f);
    ignoreInput(5);
    hideButtons(7);
    spend(ItemType::Key);

    // The key put in, and then the key turned.
    const Action glimpse = sequence({fadeIn(1), delay(1), fadeOut(1)});
    widget(ObjectName::ACTION_, 1)->run(glimpse);
    // Starts as the first picture begins to fade and ends at 5 seconds, when the view closes: 4 +
    // 1.
    widget(ObjectName::ACTION_, 2)->run(sequence({delay(2), glimpse}));
    run(after(4, [this] {
        blockInput(3);
        close();
    }));
}

void SuitCaseHole::close() { run(after(1, closeTopView)); }
