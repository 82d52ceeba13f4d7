/*
 * Plays a bow shot at a bull's-eye and books its result. The tap only starts the animation; saving
 * is left to recordHit.
 */
#include "Room/Target.h"

#include "Manager/CsvManager.h"

namespace {

constexpr int HUNT_TARGETS = 3;

bool isAiming() { return heldItem() == ItemType::LoadedBow || ItemManager::getInstance()->canShoot(); }

}  // namespace

void Target::onShot(Widget* bullsEye, Shot shot) {
    setWidgetEvent(bullsEye, [this, shot] {
        if (!isAiming()) return;
        widget(ObjectName::OBJ)->run(fadeIn(1));
        // With the default darkSeconds, `then` runs 1.5 + 1 + 0.5 = 3 seconds after the tap,
        // together with the cracker.
        front()->run(sequence({delay(1.5f), tintTo(1, Color::BLACK), after(shot.darkSeconds, shot.then)}));
        playEffectAfter(3, Sound::CRACKER);
        holdInput(shot.holdSeconds);
    });
}

void Target::recordHit(const std::function<void()>& result) {
    CsvManager::getInstance()->saveTogether([&] {
        // Must come first, as the checks below have to include this hit.
        result();
        if (ItemManager::getInstance()->getShootCount() == HUNT_TARGETS) {
            spend(ItemType::HuntLoadedBow);
        } else if (isComplete(ConditionType::HatGiraffeShot) && isComplete(ConditionType::BalloonShot)) {
            spend(ItemType::LoadedBow);
        }
    });
    ItemManager::getInstance()->loadTexture();
}
