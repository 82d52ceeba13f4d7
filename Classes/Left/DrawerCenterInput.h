// The centre drawer's lock: how many there are of each chessman on the chocolate bar.
#pragma once

#include "Room/DigitLock.h"

class DrawerCenterInput : public DigitLock {
public:
    static constexpr auto LAYER_NAME = "DrawerCenterInput.csb";
    static inline const Values DEFAULT_PASSWORDS{1, 1, 1}, CORRECT_PASSWORDS{5, 2, 3};
    static inline Values currentPasswords = DEFAULT_PASSWORDS;

    /// Where the views of the cabinet from further away write the digits.
    static constexpr auto DIGITS = "digits";

    static DrawerCenterInput* create() { return make<DrawerCenterInput>(); }
    /// Writes the digits on another view's copy of the wheels: the labels under `digits` named `stem` and "1" to "3".
    static void showOn(Node* digits, const std::string& stem = "") {
        const Values& shown = valuesShown(ConditionType::CenterDrawerSolved, currentPasswords, CORRECT_PASSWORDS);
        for (int index = 0; index < int(shown.size()); ++index)
            digits->child<Label>(stem + std::to_string(index + 1))->setString(std::to_string(shown[index]));
    }
    bool init() override {
        return initLock(LAYER_NAME, currentPasswords, CORRECT_PASSWORDS, {.target = ConditionType::CenterDrawerSolved});
    }
};
