#include "Right/Gacha.h"

#include "Right/GachaInput.h"
#include "Right/HotPlate.h"

namespace {

/// The layout draws the capsule twice: in the globe, and in the tray.
constexpr int WAITING = 1, DROPPED = 2;

}  // namespace

bool Gacha::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<GachaInput>(widget(ObjectName::INPUT));
    // A quick player takes the capsule while it is still fading in, and that fade would bring it back.
    Widget* capsule = widget(ObjectName::GACHA, DROPPED);
    setItemEvent(ItemType::Capsule, capsule, ItemType::None, [capsule] { capsule->setVisible(false); });
    return show();
}

void Gacha::loadLayer() {
    const bool solved = isComplete(ConditionType::GachaSolved), dropped = isComplete(ConditionType::CapsuleDispensed);
    widget(ObjectName::INPUT)->setVisible(!solved);
    widget(ObjectName::GACHA, WAITING)->setVisible(!dropped);
    widget(ObjectName::GACHA, DROPPED)->setVisible(dropped && !isGot(ItemType::Capsule));
    HotPlate::showFromAfar(front());
    followUp(solved, ConditionType::CapsuleDispensed, [this] { open(); });
    GachaInput::showOn(front());
}

void Gacha::open() {
    widget(ObjectName::GACHA, WAITING)->run(fadeOut(1));
    reveal(widget(ObjectName::GACHA, DROPPED), 1, 1);
    playEffectAfter(1.5f, Sound::INSERT_COIN, 0.7f);
    ignoreInput(1.5f);
}
