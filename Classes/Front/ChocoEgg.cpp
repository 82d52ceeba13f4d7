/*
 * Draws the egg from the saved conditions and leads to the lock of the current scenario. Solving
 * happens in the lock's own view; loadLayer then finds the lock solved and hands open to followUp
 * along with the scenario's "opened" condition. The static queries hold the rules, so that other
 * views can draw the same egg.
 */
#include "Front/ChocoEgg.h"

#include "Front/ChocoEggInput.h"
#include "Front/ChocoEggInput2.h"

bool ChocoEgg::isSolved() {
    return isComplete(byScenario(ConditionType::ChocoEggSolved, ConditionType::HuntChocoEggSolved));
}

// An egg opened in the first game is whole again in the hunt until HuntChocoEggOpened completes,
// hence the scenario test on the first half.
bool ChocoEgg::isBroken() {
    return (isComplete(ConditionType::ChocoEggOpened) && !isBearHunt()) ||
           isComplete(ConditionType::HuntChocoEggOpened);
}

bool ChocoEgg::showsStone() {
    return (isComplete(ConditionType::ChocoEggOpened) && !isGot(ItemType::MagicStone)) ||
           (isComplete(ConditionType::HuntChocoEggOpened) && !isGot(ItemType::HuntMagicStone));
}

void ChocoEgg::showLock(Node* lock) {
    lock->setVisible(!isSolved());
    lock->child(ObjectName::ESCAPE)->setVisible(isBearHunt());
}

bool ChocoEgg::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    isBearHunt() ? leadsTo<ChocoEggInput2>(widget(ObjectName::INPUT))
                 : leadsTo<ChocoEggInput>(widget(ObjectName::INPUT));
    setItemEvent(byScenario(ItemType::MagicStone, ItemType::HuntMagicStone), widget(ObjectName::ITEM));
    return show();
}

void ChocoEgg::loadLayer() {
    const bool solved = isSolved();
    setDrawn(widget(ObjectName::BREAK), isBroken());
    showLock(widget(ObjectName::INPUT));
    widget(ObjectName::ITEM)->setVisible(showsStone());
    followUp(solved, byScenario(ConditionType::ChocoEggOpened, ConditionType::HuntChocoEggOpened), [this] { open(); });

    // A solved egg shows the answer, whatever currentFileNames holds. In the hunt each key gets
    // the same circle, and the list of icings serves only for its length of six.
    const auto& icons = solved ? ChocoEggInput::CORRECT_FILENAMES : ChocoEggInput::currentFileNames;
    for (int i = 0; i < int(icons.size()); ++i) {
        widget(i + 1)->setTexture(isBearHunt() ? "ButtonCircle3.png" : ChocoEggInput::getFileName(icons[i]));
    }
}

void ChocoEgg::open() {
    reveal(widget(ObjectName::ITEM), 1);
    widget(ObjectName::BREAK)->run(fadeIn(1));
    // Held as long as the fades run.
    holdInput(1);
}
