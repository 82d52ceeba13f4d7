/*
 * The texture name serves as the state: the first tap shows the open capsule, and finding that
 * picture makes the next tap reveal the cheese.
 */
#include "Item/Capsule.h"

#include "Room/Staging.h"

void Capsule::tapped() {
    if (getTextureName() == ItemManager::fileName::CAPSULE_OPEN) return revealContents(ItemType::Cheese);
    playEffect(Sound::DOOR_CLOSE_LIGHT);
    setTexture(ItemManager::fileName::CAPSULE_OPEN);
}
