/*
 * Draws the giraffe by how far the player has come: no apple, apple on the dish, candy given to
 * the angel. The dish and angel views make those changes, and loadLayer reads them back through
 * isApplePlaced and hasCandy.
 */
#include "Front/Giraffe.h"

#include "Front/GiraffeAngel.h"
#include "Front/GiraffeDish.h"
#include "Front/GiraffeHead.h"
#include "Front/WaferDoor.h"

// The first game's apple does not count in the hunt, which waits for HuntApple.
bool Giraffe::isApplePlaced() { return (isUsed(ItemType::Apple) && !isBearHunt()) || isUsed(ItemType::HuntApple); }

bool Giraffe::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<GiraffeAngel>(widget(ObjectName::CANDY));
    leadsTo<GiraffeDish>(widget(ObjectName::FRUIT));
    leadsTo<WaferDoor>(widget(ObjectName::BOARD));
    setWidgetEvent(widget(ObjectName::ANIMAL), [] {
        // Decided at each tap, so an apple placed since this view was built already leads to the
        // angel.
        isApplePlaced() ? showNextLayer(GiraffeAngel::create()) : showNextLayer(GiraffeHead::create());
    });
    return show();
}

void Giraffe::loadLayer() {
    setDrawn(widget(ObjectName::ANIMAL), isApplePlaced());
    setDrawn(widget(ObjectName::FRUIT), isApplePlaced());
    widget(ObjectName::CANDY)->setVisible(GiraffeAngel::hasCandy());
    widget(ObjectName::WISH)->setVisible(isApplePlaced() && !GiraffeAngel::hasCandy());
    // These two conditions exclude each other: one bear shows before the apple is placed, the
    // other after it until the candy is given.
    widget(ObjectName::BEAR, 1)->setVisible(isBearHunt() && !isApplePlaced());
    widget(ObjectName::BEAR)->setVisible(isBearHunt() && isApplePlaced() && !GiraffeAngel::hasCandy());
    if (isApplePlaced()) blink(widget(ObjectName::FOOT), 0.3f);

    setDrawn(widget(ObjectName::BOARD), !isUsed(ItemType::Screwdriver));
    WaferDoor::showScrews(front(), WaferDoor::currentScrewFlgs, ItemType::Screwdriver);
}
