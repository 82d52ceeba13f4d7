#include "Front/WitchRoomMixing.h"

#include "Front/WitchRoomMouse.h"

namespace {

constexpr int CHARM_COUNT = 4;

}  // namespace

bool WitchRoomMixing::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<WitchRoomMouse>(widget(ObjectName::CHOCOLATE));
    onItemUsed(front(), ItemType::Cane, ItemType::HuntCane, [this](ItemType cane) {
        // She has the cane at once, but it is spent only with the reward, so that no save falls between the two.
        handedOver = cane;
        showCane();
        holdInput(1.2f);
        run(after(1, [cane] { trade(cane, byScenario(ItemType::Broom, ItemType::HuntCottonCandy)); }));
    });
    blink(widget(ObjectName::ACTION_), 0.3f, [this] { showCane(); });
    widget(ObjectName::DOOR)->setVisible(!isBearHunt());
    if (!isBearHunt()) startHopping();
    return show();
}

void WitchRoomMixing::loadLayer() {
    const bool hasVisitor = isUsed(ItemType::HuntUmbrella);
    widget(ObjectName::MOUSE)->setVisible(hasVisitor);
    widget(ObjectName::CHOCOLATE)->setVisible(hasVisitor);
    widget(ObjectName::BEAR)->setVisible(hasVisitor && !isGot(ItemType::BearAtMouse));
    showCane();
}

void WitchRoomMixing::showCane() {
    const auto isGiven = [this](ItemType item) { return isUsed(item) || item == handedOver; };
    const bool hasFirst = isGiven(ItemType::Cane), wantsSecond = isBearHunt() && !isGiven(ItemType::HuntCane);
    Widget* secondPose = widget(ObjectName::ACTION_);
    widget(ObjectName::OBJ)->setVisible(hasFirst);
    widget(ObjectName::ESCAPE)->setVisible(wantsSecond && !secondPose->isVisible());
    secondPose->child(ObjectName::OBJ)->setVisible(hasFirst);
    secondPose->child(ObjectName::ESCAPE)->setVisible(wantsSecond);
}

void WitchRoomMixing::startHopping() {
    // Each has one second of every six, and there is a pause before the order starts over.
    const Action hop = sequence({moveBy(0.45f, {0, 200}), delay(0.1f), moveBy(0.45f, {0, -200})});
    for (int number = 1; number <= CHARM_COUNT; ++number) {
        widget(number)->run(sequence({delay(0.5f), fadeIn(0.2f)}));
        widget(number)->run(
            repeatForever(sequence({delay(float(number)), hop, delay(float(CHARM_COUNT + 1 - number))})));
    }
}
