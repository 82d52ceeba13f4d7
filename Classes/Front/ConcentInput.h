// The outlet's lock: four sizes, like those of the drinks over the table.
#pragma once

#include "Room/LetterLock.h"

class ConcentInput : public LetterLock {
public:
    static constexpr auto LAYER_NAME = "ConcentInput.csb";
    static constexpr int BUTTOM_NUM = 4;
    static inline const Pattern PATTERN = Pattern(BUTTOM_NUM, {"S", "M", "L"});
    static inline const Values DEFAULT_PASSWORDS{"S", "S", "S", "S"}, CORRECT_PASSWORDS{"M", "L", "S", "M"};
    static inline Values currentPassword = DEFAULT_PASSWORDS;

    /// Where the fondue table draws the letters.
    static constexpr auto LETTERS = "letters";

    static ConcentInput* create() { return make<ConcentInput>(); }
    /// Writes the letters on another view's copy of the keys, the labels "1" to "4" under `keys`.
    static void showOn(Node* keys) {
        const Values& shown = valuesShown(ConditionType::OutletSolved, currentPassword, CORRECT_PASSWORDS);
        for (int index = 0; index < int(shown.size()); ++index)
            keys->child<Label>(std::to_string(index + 1))->setString(shown[index]);
    }
    ConcentInput() : LetterLock(PATTERN) {}
    bool init() override {
        return initLock(LAYER_NAME, currentPassword, CORRECT_PASSWORDS, {.target = ConditionType::OutletSolved});
    }
};
