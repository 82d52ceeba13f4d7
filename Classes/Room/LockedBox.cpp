/*
 * Runs a box whose lid, lock panel and contents all follow from saved progress. initLid wires the
 * taps once, and loadLayer then offers either the lock or the lid. Opening and closing both end in
 * showLid, which keeps the lid, the item and the glimpse in step.
 */
#include "Room/LockedBox.h"

bool LockedBox::initLid(const std::string& layerName, const Contents& boxContents) {
    if (!initCloseUp(layerName)) return false;
    contents = boxContents;
    Widget* lid = widget(ObjectName::OPEN);
    // The lid's opacity is the only record of open or shut.
    setWidgetEvent(lid, [this, lid] { isDrawn(lid) ? close() : open(); });
    setItemEvent(contents.item, widget(ObjectName::ITEM));
    return true;
}

void LockedBox::showFromAfar(Node* raised, bool solved, ItemType item) {
    raised->setVisible(solved);
    raised->child(ObjectName::ITEM)->setVisible(!isGot(item));
}

void LockedBox::loadLayer() {
    widget(ObjectName::INPUT)->setVisible(!isUnlocked());
    widget(ObjectName::OPEN)->setVisible(isUnlocked());
    showLid(false);
    followUp(isUnlocked(), contents.opened, [this] { open(); });
}

void LockedBox::open() {
    playEffect(contents.openSound);
    showLid(true);
}

void LockedBox::close() {
    playEffect(contents.closeSound);
    showLid(false);
}

void LockedBox::showLid(bool raised) {
    const bool full = !isGot(contents.item);
    setDrawn(widget(ObjectName::OPEN), raised);
    widget(ObjectName::ITEM)->setVisible(full && raised);
    if (Node* glimpse = front()->findChild(ObjectName::CLOSE)) glimpse->setVisible(full && !raised);
}
