// The post box's lock: strawberry and cream, as on the cake, in the order that the wheel gives.
#pragma once

#include "Room/HistoryLock.h"

class PostInput : public HistoryLock {
public:
    static constexpr auto LAYER_NAME = "PostInput.csb";
    static constexpr int KEY_COUNT = 2;
    static inline const std::vector<int> CORRECT_ARRAY{2, 2, 1, 1, 2, 1};

    static PostInput* create() { return make<PostInput>(); }
    bool init() override {
        return initLock(LAYER_NAME, KEY_COUNT, CORRECT_ARRAY, {.target = ConditionType::PostBoxSolved});
    }
};
