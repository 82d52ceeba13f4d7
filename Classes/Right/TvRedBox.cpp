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
    const auto digits = isUnlocked() ? byScenario(TvRedBoxInput::CORRECT_PASSWORDS, TvRedBoxInput2::CORRECT_PASSWORDS)
                                     : byScenario(TvRedBoxInput::currentPasswords, TvRedBoxInput2::currentPasswords);
    for (int i = 0; i < int(digits.size()); ++i) widget<Label>(i + 1)->setString(std::to_string(digits[i]));
}
