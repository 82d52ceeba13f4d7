/*
 * Turns one shared layout into the chosen mannequin. In the hunt its outfit stays hidden, and two
 * of the types offer an arrow.
 */
#include "Front/Mannequin.h"

bool Mannequin::initWithType(MannequinType type) {
    using enum MannequinType;
    if (!initCloseUp(LAYER_NAME)) return false;
    widget(ObjectName::BACK)->setVisible(type == RedScaleRight || type == RedScaleLeft);
    widget(ObjectName::OBJ)->setVisible(type == DragonRoomRight || type == DragonRoomLeft);

    // The layout counts from 1: RedScaleRight, value 2, wears outfit 3.
    Widget* outfit = widget(int(type) + 1);
    outfit->setVisible(!isBearHunt());
    // The whole front takes on the outfit's horizontal scale, so a negative one mirrors the
    // figure.
    front()->setScaleX(front()->getScale().x * outfit->getScale().x);

    Widget* arrow = widget(ObjectName::ARROW);
    arrow->setVisible(false);
    if (isBearHunt() && type == BlueScaleRight) setItemEvent(ItemType::HuntBlueScaleArrow, arrow);
    if (isBearHunt() && type == RedScaleLeft) setItemEvent(ItemType::HuntRedScaleArrow, arrow);
    return show();
}
