/*
 * Runs the close-up of the box that holds the bow, with one digit lock for the normal game and
 * another for the bear hunt. init binds the lock, item and conditions of the scenario, and
 * showDigits writes that lock's digits both here and in the views from afar.
 */
#include "Right/TvRedBox.h"

#include "Right/TvRedBoxInput.h"
#include "Right/TvRedBoxInput2.h"

bool TvRedBox::init() {
    using enum ConditionType;
    if (isBearHunt()) {
        return initBox<TvRedBoxInput2>(LAYER_NAME,
                                       {.item = bow(), .solved = HuntRedBoxSolved, .opened = HuntRedBoxOpened});
    }
    return initBox<TvRedBoxInput>(LAYER_NAME, {.item = bow(), .solved = RedBoxSolved, .opened = RedBoxOpened});
}

void TvRedBox::loadLayer() {
    LockedBox::loadLayer();
    widget(ObjectName::BUTTON)->setVisible(isBearHunt());
    showDigits(front());
}

void TvRedBox::showDigits(Node* digits) {
    using enum ConditionType;
    const auto& shown = isBearHunt() ? TvRedBoxInput2::valuesShown(HuntRedBoxSolved, TvRedBoxInput2::currentPasswords,
                                                                   TvRedBoxInput2::CORRECT_PASSWORDS)
                                     : TvRedBoxInput::valuesShown(RedBoxSolved, TvRedBoxInput::currentPasswords,
                                                                  TvRedBoxInput::CORRECT_PASSWORDS);
    // List positions start at 0 and label names at "1". Solved outside the hunt, labels "1" to "4"
    // read 9, 7, 4, 2.
    for (int i = 0; i < int(shown.size()); ++i)
        digits->child<Label>(std::to_string(i + 1))->setString(std::to_string(shown[i]));
}
