// The top drawer's lock: six macarons, coloured like those on the tea table.
#pragma once

#include "Room/ValueLock.h"

enum class MacaronColor { WHITE, PINK, BROWN };

class DrawerTopInput : public ValueLock<MacaronColor> {
public:
    using ColorType = MacaronColor;
    using enum MacaronColor;

    static constexpr auto LAYER_NAME = "DrawerTopInput.csb";
    static inline const Values DEFAULT_COLOR_TYPES = Values(6, WHITE);
    static inline const Values CORRECT_COLOR_TYPES{PINK, BROWN, WHITE, PINK, WHITE, BROWN};
    static inline Values currentColorTypes = DEFAULT_COLOR_TYPES;

    static DrawerTopInput* create() { return make<DrawerTopInput>(); }
    bool init() override {
        return initLock(LAYER_NAME, currentColorTypes, CORRECT_COLOR_TYPES, {.target = ConditionType::TopDrawerSolved});
    }

    static Color getColor(ColorType type) {
        constexpr Color TINTS[] = {{255, 255, 255}, {227, 129, 194}, {120, 78, 50}};
        return TINTS[int(type)];
    }

    /// Where the views of the cabinet from further away draw the macarons.
    static constexpr auto SWATCHES = "swatches";
    /// Tints the copy of the macarons in another view: the children of `swatches` named `stem` and "1" to "6".
    static void showOn(Node* swatches, const std::string& stem = "") {
        const Values& shown = valuesShown(ConditionType::TopDrawerSolved, currentColorTypes, CORRECT_COLOR_TYPES);
        for (int index = 0; index < int(shown.size()); ++index)
            swatches->child(stem + std::to_string(index + 1))->setColor(getColor(shown[index]));
    }

private:
    Values cycle(int) const override { return {WHITE, PINK, BROWN}; }

    void showValue(int index, const ColorType& type) override {
        control(index)->setTag(int(type));
        control(index)->setColor(getColor(type));
    }
};
