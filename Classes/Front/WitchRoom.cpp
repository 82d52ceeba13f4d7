/*
 * Whether the witch is home, and which things she has, is worked out from used items rather than
 * stored. init uses that to choose where a tap on her leads, and loadLayer uses it to draw her,
 * her cane and the hunt's visitors. The doorway outside calls showWitch, so both views follow the
 * same rule.
 */
#include "Front/WitchRoom.h"

#include "Front/WitchRoomFlask.h"
#include "Front/WitchRoomMixing.h"
#include "Front/WitchRoomPot.h"

namespace {

// Each scenario has its own umbrella, so one used in the other scenario does not count.
bool isWitchHome() { return isUsed(byScenario(ItemType::Umbrella, ItemType::HuntUmbrella)); }

}  // namespace

void WitchRoom::showWitch(Node* witch) {
    witch->setVisible(isWitchHome());
    witch->child(ObjectName::OBJ)->setVisible(isUsed(byScenario(ItemType::Cane, ItemType::HuntCane)));
}

bool WitchRoom::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<WitchRoomFlask>(widget(ObjectName::OBJ));
    isWitchHome() ? leadsTo<WitchRoomMixing>(widget(ObjectName::WITCH))
                  : leadsTo<WitchRoomPot>(widget(ObjectName::WITCH));
    leadsTo<WitchRoomMixing>(widget(ObjectName::MOUSE));
    return show();
}

void WitchRoom::loadLayer() {
    widget(ObjectName::MOUSE)->setVisible(isUsed(ItemType::HuntUmbrella));
    widget(ObjectName::MOUSE)->child(ObjectName::BEAR)->setVisible(!isGot(ItemType::BearAtMouse));
    // She stirs by turns in two poses.
    for (Widget* pose : {widget(ObjectName::WITCH), widget(ObjectName::ACTION_)}) {
        pose->child(ObjectName::OBJ)->setVisible(isUsed(ItemType::Cane));
        pose->child(ObjectName::ESCAPE)->setVisible(isBearHunt() && isWitchHome() && !isUsed(ItemType::HuntCane));
    }
    // While she is away this widget still leads to the pot, so it is set undrawn here and not
    // hidden with setVisible.
    setDrawn(widget(ObjectName::WITCH), isWitchHome());
    if (isWitchHome()) blink(widget(ObjectName::ACTION_), 0.3f);
}
