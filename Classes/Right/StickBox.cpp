/*
 * Runs the close-up of a locked box that exists twice, once for the normal game and once for the
 * bear hunt, each with its own lock, conditions and item. init picks the pair for the current
 * scenario, and loadLayer draws the sticks over what LockedBox loads. showSticks reads the static
 * values of the locks, so a view from afar shows the same setting as the close-up.
 */
#include "Right/StickBox.h"

#include "Right/StickBoxInput.h"
#include "Right/StickBoxInput2.h"

namespace {

/// The size at which the layout shows its sticks.
constexpr double STICK_SCALE = 0.24;

}  // namespace

bool StickBox::isSolved() {
    return isComplete(byScenario(ConditionType::StickBoxSolved, ConditionType::HuntStickBoxSolved));
}

bool StickBox::init() {
    using enum ConditionType;
    if (isBearHunt()) {
        return initBox<StickBoxInput2>(LAYER_NAME,
                                       {.item = cane(), .solved = HuntStickBoxSolved, .opened = HuntStickBoxOpened});
    }
    return initBox<StickBoxInput>(LAYER_NAME, {.item = cane(), .solved = StickBoxSolved, .opened = StickBoxOpened});
}

void StickBox::showSticks(Node* sticks, double scale) {
    const auto stick = [sticks](int index) { return sticks->child(std::to_string(index + 1)); };
    if (isBearHunt()) {
        const auto& colors = StickBoxInput2::valuesShown(
            ConditionType::HuntStickBoxSolved, StickBoxInput2::currentColorTypes, StickBoxInput2::CORRECT_COLOR_TYPES);
        for (int i = 0; i < int(colors.size()); ++i) stick(i)->setColor(StickBoxInput2::getColor(colors[i]));
    } else {
        const auto& directions = StickBoxInput::valuesShown(ConditionType::StickBoxSolved, StickBoxInput::currentScaleX,
                                                            StickBoxInput::CORRECT_SCALE_X);
        // The sign gives the direction and `scale` the size: LEFT at 0.24 becomes -0.24, a
        // mirrored stick of the same length.
        for (int i = 0; i < int(directions.size()); ++i) stick(i)->setScaleX(float(directions[i] * scale));
    }
}

void StickBox::loadLayer() {
    LockedBox::loadLayer();
    widget(ObjectName::BUTTON)->setVisible(isBearHunt());
    showSticks(front(), STICK_SCALE);
}
