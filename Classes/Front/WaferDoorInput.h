// The wafer door's lock: four points of the compass, like those of the rockets by the seesaw.
#pragma once

#include "Room/LetterLock.h"

class WaferDoorInput : public LetterLock {
public:
    static constexpr auto LAYER_NAME = "WaferDoorInput.csb";
    static constexpr int BUTTOM_NUM = 4;
    static inline const Pattern PATTERN = Pattern(BUTTOM_NUM, {"N", "E", "S", "W"});
    static inline const Values DEFAULT_PASSWORDS{"N", "N", "N", "N"}, CORRECT_PASSWORDS{"E", "W", "N", "S"};
    static inline Values currentPassword = DEFAULT_PASSWORDS;

    static WaferDoorInput* create() { return make<WaferDoorInput>(); }
    /// Turns the door's copy of the dials, the pointers "1" to "4" under `dials`, to the points that are set.
    static void showOn(Node* dials) {
        constexpr float QUARTER_TURN = 90;
        const Values& shown = valuesShown(ConditionType::WaferDoorSolved, currentPassword, CORRECT_PASSWORDS);
        for (int index = 0; index < BUTTOM_NUM; ++index) {
            const auto point = positionIn(PATTERN[index], shown[index]);
            dials->child(std::to_string(index + 1))->setRotation(QUARTER_TURN * float(point));
        }
    }
    WaferDoorInput() : LetterLock(PATTERN) {}
    bool init() override {
        return initLock(LAYER_NAME, currentPassword, CORRECT_PASSWORDS,
                        {.target = ConditionType::WaferDoorSolved, .blockSeconds = 3, .hideSeconds = 3});
    }
};
