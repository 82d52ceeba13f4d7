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

void StickBox::showLid(Node* raised) {
    raised->setVisible(isSolved());
    raised->child(ObjectName::ITEM)->setVisible(!isGot(cane()));
}

bool StickBox::init() {
    using enum ConditionType;
    if (isBearHunt()) {
        return initBox<StickBoxInput2>(LAYER_NAME,
                                       {.item = cane(), .solved = HuntStickBoxSolved, .opened = HuntStickBoxOpened});
    }
    return initBox<StickBoxInput>(LAYER_NAME, {.item = cane(), .solved = StickBoxSolved, .opened = StickBoxOpened});
}

void StickBox::loadLayer() {
    LockedBox::loadLayer();
    widget(ObjectName::BUTTON)->setVisible(isBearHunt());
    if (isBearHunt()) {
        const auto& colors = isUnlocked() ? StickBoxInput2::CORRECT_COLOR_TYPES : StickBoxInput2::currentColorTypes;
        for (int i = 0; i < int(colors.size()); ++i) widget(i + 1)->setColor(StickBoxInput2::getColor(colors[i]));
    } else {
        const auto& directions = isUnlocked() ? StickBoxInput::CORRECT_SCALE_X : StickBoxInput::currentScaleX;
        for (int i = 0; i < int(directions.size()); ++i) widget(i + 1)->setScaleX(float(directions[i] * STICK_SCALE));
    }
}
