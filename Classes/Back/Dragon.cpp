/*
 * Plays out the trade of a magic stone for an egg. Using the stone starts a single run of timed
 * steps in action(): squashes, an opening mouth, then the egg's flight, with the trade itself as
 * the last step. The items differ by scenario.
 */
#include "Back/Dragon.h"

#include "Manager/SceneManager.h"
#include "Room/BouncyBody.h"

namespace {

constexpr float SQUASH_SECONDS = 0.3f;
constexpr float FLIGHT_SECONDS = 3;

}  // namespace

bool Dragon::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    // The downward pull bends the path of the egg, which throwEgg sends off slightly upward.
    SceneManager::getInstance()->setGravity({0, -300}, 1);
    onItemUsed(front(), ItemType::MagicStone, ItemType::HuntMagicStone, [this](ItemType stone) { action(stone); });
    return show();
}

void Dragon::loadLayer() {
    setDrawn(widget(ObjectName::WISH), !isUsed(byScenario(ItemType::MagicStone, ItemType::HuntMagicStone)));
}

void Dragon::action(ItemType stone) {
    // The trade falls at 5 + 3 + 0.5 = 8.5 seconds, just inside these 9.
    holdInput(9);
    widget(ObjectName::WISH)->run(fadeOut(1));
    // Holds its own copy of the stone, since it runs long after this method returns.
    const auto reward = [stone] { trade(stone, byScenario(ItemType::DragonEgg, ItemType::HuntDragonEgg)); };
    Widget* stage = widget(ObjectName::ACTION_);
    stage->run(fadeIn(1));

    Node* dragon = stage->child(ObjectName::OBJ);
    const auto squash = [](float x, float y) { return scaleTo(SQUASH_SECONDS, Vec2{x, y}); };
    // Four squashes of 0.3 seconds from 1.5 on end at 2.7, well before the mouth opens at 4.
    dragon->run(sequence({delay(1.5f), squash(0.6f, 1), squash(0.7f, 0.7f), squash(1, 0.6f), squash(0.7f, 0.7f)}));

    // The mouth opens, and out comes a puff of breath.
    dragon->child(ObjectName::CLOSE)->run(sequence({delay(4), fadeOut(0.5f)}));
    for (const auto name : {ObjectName::OPEN, ObjectName::OBJ}) {
        dragon->child(name)->run(sequence({delay(4), fadeIn(0.5f)}));
    }

    run(after(5, [=] {
        stage->run(sequence({delay(FLIGHT_SECONDS), fadeOut(0.5f), call(reward)}));
        throwEgg(dragon->child(ObjectName::ITEM));
    }));
}

void Dragon::throwEgg(Node* egg) {
    setupObejct(egg, 0, 0, 0);  // so that it touches nothing
    egg->setVisible(true);
    egg->run(rotateTo(FLIGHT_SECONDS, 1000));
    // Needs the body that setupObejct attached above.
    egg->getPhysicsBody()->setVelocity({-200, 80});
    playEffect(Sound::JUMP, 0.5f);
}

void Dragon::setupObejct(Node* node, uint32_t category, uint32_t collisionMask, uint32_t contactMask) {
    node->setPhysicsBody(createBouncyBody(node->getContentSize().height / 2, category, collisionMask, contactMask));
}
