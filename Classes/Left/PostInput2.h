// The post box's lock in the bear hunt: the word that has been nibbled out of the chocolate on the cabinet.
#pragma once

#include "Room/LetterLock.h"

class PostInput2 : public LetterLock {
public:
    static constexpr auto LAYER_NAME = "PostInput2.csb";
    static constexpr int BUTTOM_NUM = 3;
    static inline const Pattern PATTERN{
        {"B", "T", "I", "D", "H"},
        {"O", "W", "N", "Y", "X"},
        {"X", "O", "A", "L", "T"},
    };
    static inline const Values DEFAULT_PASSWORDS{"B", "O", "X"}, CORRECT_PASSWORDS{"H", "O", "T"};
    static inline Values currentPassword = DEFAULT_PASSWORDS;

    static PostInput2* create() { return make<PostInput2>(); }
    /// Writes the letters in another view's copy of the windows, the labels "1" to "3" under `windows`.
    static void showOn(Node* windows) {
        const Values& shown = valuesShown(ConditionType::HuntPostBoxSolved, currentPassword, CORRECT_PASSWORDS);
        for (int index = 0; index < int(shown.size()); ++index)
            windows->child<Label>(std::to_string(index + 1))->setString(shown[index]);
    }
    PostInput2() : LetterLock(PATTERN) {}
    bool init() override {
        return initLock(LAYER_NAME, currentPassword, CORRECT_PASSWORDS, {.target = ConditionType::HuntPostBoxSolved});
    }
};
