/*
 * Opens the close-ups of the things stacked here, and redraws them from the player's progress.
 * Taps are wired once in `init`; `loadLayer` only reads what has been collected and whether the
 * hunt is on, and leaves the door, the digits and the needle to TvRedBox and Scale.
 */
#include "Right/BlueScaleView.h"

#include "Front/Mannequin.h"
#include "Right/ChocolateArrow.h"
#include "Right/Scale.h"
#include "Right/TvRedBox.h"

bool BlueScaleView::init() {
    using enum Mannequin::MannequinType;
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<TvRedBox>(widget(ObjectName::OBJ));
    leadsTo<ChocolateArrow>(widget(ObjectName::CHOCOLATE));
    setWidgetEvent(widget(ObjectName::LEFT), [] { showNextLayer(Mannequin::createWithType(BlueScaleLeft)); });
    setWidgetEvent(widget(ObjectName::RIGHT), [] { showNextLayer(Mannequin::createWithType(BlueScaleRight)); });
    setWidgetEvent(widget(ObjectName::CLOCK), [] { showNextLayer(Scale::createWithColor(Scale::BLUE)); });
    return show();
}

void BlueScaleView::loadLayer() {
    const bool hunt = isBearHunt();
    // Undrawn rather than hidden, since this widget is also the way into the red box.
    setDrawn(widget(ObjectName::OBJ), !isGot(TvRedBox::bow()));
    TvRedBox::showDoor(widget(ObjectName::DOOR));
    TvRedBox::showDigits(widget(TvRedBox::DIGITS));
    for (const int outfit : {1, 2}) widget(ObjectName::ESCAPE, outfit)->setVisible(!hunt);
    widget(ObjectName::SLAB)->setVisible(!hunt);
    Scale::showClue(widget(ObjectName::CLOCK));
    widget(ObjectName::BUTTON)->setVisible(hunt);
    widget(ObjectName::ARROW)->setVisible(hunt && !isGot(ItemType::HuntBlueScaleArrow));
}
