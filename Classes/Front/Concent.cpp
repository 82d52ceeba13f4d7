/*
 * Runs the outlet close-up. init draws the saved state once; from then on connect and unplug
 * change pictures and conditions together, and loadLayer deals with the return from the lock.
 * While the plug is dragged, touch works out cablePoint, and the cable's handler moves the plug
 * there and tests it against the socket.
 */
#include "Front/Concent.h"

#include "Front/ConcentInput.h"

namespace {

/// Where the plug lies when it is let go, and the area in which it finds the socket.
constexpr Vec2 PLUG_REST{350, 250};
constexpr Rect SOCKET{200, 550, 80, 100};
/// The cable reaches no further to the left.
constexpr float LEFTMOST = 90;

}  // namespace

bool Concent::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    const bool solved = isComplete(ConditionType::OutletSolved), connected = isComplete(ConditionType::CablePluggedIn),
               hardened = isComplete(ConditionType::HuntOutletTapped);
    cable = widget(ObjectName::CONCENT);
    cable->setVisible(!connected);
    cable->setTouchEnabled(!connected);
    // In the first game the plugged-in picture appears once the cable is connected; in the hunt it
    // is there from the start and goes when the outlet is tapped.
    setDrawn(widget(ObjectName::INPUT), byScenario(connected, !hardened));
    setDrawn(widget(ObjectName::OPEN), solved);
    widget(ObjectName::OPEN)->setTouchEnabled(!solved);
    widget(ObjectName::OPEN)->child(ObjectName::ARROW)->setVisible(!connected);
    setDrawn(widget(ObjectName::OBJ), hardened);
    widget(ObjectName::INPUT)->child(ObjectName::ESCAPE)->setVisible(isBearHunt());
    widget(ObjectName::OBJ)->child(ObjectName::ITEM)->setVisible(!isGot(ItemType::HuntUmbrella));
    setDrawn(widget(ObjectName::CHOCOLATE), connected);
    ConcentInput::showOn(front());

    leadsTo<ConcentInput>(widget(ObjectName::OPEN));
    setWidgetEvent(front(), [this] { unplug(); });
    setupCable();
    // Not `show`: here `loadLayer` is the return from the lock.
    return true;
}

void Concent::loadLayer() {
    ConcentInput::showOn(front());
    // The player can also come back without solving the lock; OPEN then stays touchable and leads
    // there again.
    if (!isComplete(ConditionType::OutletSolved)) return;
    widget(ObjectName::OPEN)->setTouchEnabled(false);
    // The change waits a second, but OPEN stops taking touches at once, so the solved lock cannot
    // be entered again meanwhile.
    run(after(1, [this] {
        setDrawn(widget(ObjectName::OPEN), true);
        playEffect(Sound::DOOR_CLOSE_LIGHT);
    }));
}

void Concent::touch(Vec2 location) {
    // The plug rides above the finger, where the player can see it.
    cablePoint = {location.x < LEFTMOST ? LEFTMOST : float(0.9 * location.x), float(0.9 * location.y + 50)};
}

void Concent::setupCable() {
    cable->setTouchHandler([this](TouchPhase phase) {
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) return cancel();
        // The plug has to move first, because canInput reads its position back from the cable.
        cable->setPosition(cablePoint);
        if (phase == TouchPhase::Moved && canInput()) connect();
    });
}

// Tests the plug, not the finger: a touch at (250, 600) puts the plug at (225, 590), inside the
// socket's 200 to 280 by 550 to 650. The edges themselves do not count.
bool Concent::canInput() const {
    const Vec2 plug = cable->getPosition();
    const bool inSocket = plug.x > SOCKET.x && plug.x < SOCKET.right() && plug.y > SOCKET.y && plug.y < SOCKET.top();
    return inSocket && isComplete(ConditionType::OutletSolved) && !isComplete(ConditionType::CablePluggedIn);
}

void Concent::connect() {
    setDrawn(cable, false);
    cable->setTouchEnabled(false);
    widget(ObjectName::OPEN)->child(ObjectName::ARROW)->setVisible(false);
    widget(ObjectName::INPUT)->run(fadeIn(1));
    // The chocolate waits for the plug to fade in, one second after the other, which makes up the
    // two seconds of held input.
    widget(ObjectName::CHOCOLATE)->run(sequence({delay(1), fadeIn(1)}));
    holdInput(2);
    playEffect(Sound::GREATE);
    // From here canInput is false, so further moves of the same drag cannot connect again.
    complete(ConditionType::CablePluggedIn);
}

void Concent::cancel() { cable->setPosition(PLUG_REST); }

void Concent::unplug() {
    // The condition completed below also blocks a second tap, which would replay the fades.
    if (!isBearHunt() || isComplete(ConditionType::HuntOutletTapped)) return;
    complete(ConditionType::HuntOutletTapped);
    holdInput(1);
    playEffect(Sound::GREATE);
    widget(ObjectName::INPUT)->run(fadeOut(1));
    widget(ObjectName::OBJ)->run(fadeIn(1));
}
