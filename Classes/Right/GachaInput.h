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

    /// Where the machine's views from further away draw the cells.
    static constexpr auto CELLS = "cells";

    static Color colorOf(int cell) { return cell == BLACK ? Color::BLACK : Color::WHITE; }
    /// Tints another view's copy of the cells, named "1" to "9" under `cells`.
    static void showOn(Node* cells) {
        const Values& shown = valuesShown(ConditionType::GachaSolved, currentColor, CORRECT_COLOR);
        for (int index = 0; index < int(shown.size()); ++index)
            cells->child(std::to_string(index + 1))->setColor(colorOf(shown[index]));
    }

private:
    Values cycle(int) const override { return {WHITE, BLACK}; }
    void showValue(int index, const int& cell) override { control(index)->setColor(colorOf(cell)); }
};
