// The door's keypad: four charms, in the order in which they hop at the witch's. One key must be scrubbed clean first.
#pragma once

#include "Room/HistoryLock.h"

class DoorInput : public HistoryLock {
public:
    static constexpr auto LAYER_NAME = "DoorInput.csb";
    static constexpr int KEY_COUNT = 4, DIRTY_KEY = 4;
    static inline const std::vector<int> CORRECT_ARRAY{3, 1, 4, 2};

    static DoorInput* create() { return make<DoorInput>(); }
    bool init() override;

private:
    void press(Widget* key) override;
    void scrub();
};
