// The capsule machine's lock: nine cells, black or white like the discs of the board game.
#pragma once

#include "Room/ValueLock.h"

class GachaInput : public ValueLock<int> {
public:
    static constexpr auto LAYER_NAME = "GachaInput.csb";
    static constexpr int WHITE = 0, BLACK = 1;
    static inline const Values DEFAULT_COLOR = Values(9, WHITE);
    static inline const Values CORRECT_COLOR{BLACK, WHITE, BLACK, BLACK, BLACK, WHITE, WHITE, BLACK, BLACK};
    static inline Values currentColor = DEFAULT_COLOR;

    static GachaInput* create() { return make<GachaInput>(); }
    bool init() override {
        return initLock(LAYER_NAME, currentColor, CORRECT_COLOR,
                        {.target = ConditionType::GachaSolved,
                         .gate = [] { return isUsed(ItemType::Cookie); },
                         .blockSeconds = 3,
                         .hideSeconds = 3});
    }

    static Color colorOf(int cell) { return cell == BLACK ? Color::BLACK : Color::WHITE; }

private:
    Values cycle(int) const override { return {WHITE, BLACK}; }
    void showValue(int index, const int& cell) override { control(index)->setColor(colorOf(cell)); }
};
