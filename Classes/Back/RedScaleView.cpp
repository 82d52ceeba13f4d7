/*
 * Gathers the corner's ways to its close-ups and redraws the oven, clock and scenario props on
 * load.
 */
#include "Back/RedScaleView.h"

#include "Back/Chess.h"
#include "Back/Range.h"
#include "Back/RangeInput.h"
#include "Back/RedScale.h"
#include "Front/Mannequin.h"
#include "Right/Scale.h"

bool RedScaleView::init() {
    using enum Mannequin::MannequinType;
    if (!initCloseUp(LAYER_NAME)) return false;
    setWidgetEvent(widget(ObjectName::RIGHT), [] { showNextLayer(Mannequin::createWithType(RedScaleRight)); });
    setWidgetEvent(widget(ObjectName::LEFT), [] { showNextLayer(Mannequin::createWithType(RedScaleLeft)); });
    leadsTo<Range>(widget(ObjectName::ITEM));
    leadsTo<RedScale>(widget(ObjectName::CLOCK));
    leadsTo<Chess>(widget(ObjectName::OBJ));
    return show();
}

void RedScaleView::loadLayer() {
    // Drawn while the flower is still inside; undrawn, the widget still leads to Range.
    setDrawn(widget(ObjectName::ITEM), !isGot(ItemType::Flower));
    // Shows the dials as RangeInput left them.
    RangeInput::showOn(widget(RangeInput::DIALS));
    for (const int outfit : {1, 2}) widget(ObjectName::ESCAPE, outfit)->setVisible(!isBearHunt());
    // The arrow belongs to the hunt alone and goes when picked up.
    widget(ObjectName::ARROW)->setVisible(isBearHunt() && !isGot(ItemType::HuntRedScaleArrow));
    Scale::showBadge(widget(ObjectName::CLOCK));
}
