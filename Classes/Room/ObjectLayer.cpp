/*
 * Gives views their shared behaviour: sliding between walls, picking things up, using items on
 * things, and stacking close-ups. A view's init fills the list of walls first, since every widget
 * lookup goes through the front wall, then wires its taps and ends by loading the saved state.
 * Taps change the saved tables through the Story functions. Moving to another view goes through
 * the running game scene, and without one it does nothing.
 */
#include "Room/ObjectLayer.h"

#include "Common/ByLanguage.h"
#include "Common/FrameLayer.h"
#include "Constants/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Scene/GameScene.h"
#include "Scene/ItemListLayer.h"

namespace {

namespace Messages = MessageConstants::FrameLayer;

constexpr float PICK_UP_SECONDS = 0.2f;

void pickUp(Widget* target, std::function<void()> then) {
    // Goes off before the fade begins, so that a second tap within it cannot run `then` twice.
    target->setTouchEnabled(false);
    target->run(sequence({fadeOut(PICK_UP_SECONDS), call(std::move(then))}));
}

void showBarIsFull(const std::string& message) {
    auto* dialog =
        FrameLayer::createWithText(FrameLayer::FRAME_OK, Messages::EN_ITEM_MAX, FrameLayer::fileName::WARNING);
    // Setting a message also turns the button's "OK" into "Yes".
    if (message != Messages::EN_ITEM_MAX) dialog->setMessage(message);
}

}  // namespace

ObjectLayer* ObjectLayer::create(Rect rect) {
    // The cast picks the overload that takes a rectangle, because BaseLayer's init is in scope as
    // well.
    return make<ObjectLayer>(static_cast<bool (ObjectLayer::*)(Rect)>(&ObjectLayer::init), rect);
}

bool ObjectLayer::init(Rect rect) {
    if (!BaseLayer::init()) return false;
    setPosition(rect.origin());
    setContentSize(rect.size());
    GameManager::isTouch = false;
    return true;
}

bool ObjectLayer::initCloseUp(const std::string& layerName) {
    if (!init(Rect::at({}, VIEW_AREA.size()))) return false;
    Node* layout = loadLayout(layerName);
    addChild(layout);
    // With this one entry front() becomes valid, so no widget may be looked up before it.
    points.emplace_back(layout->child<Widget>(ObjectName::FRONT));
    return true;
}

bool ObjectLayer::show() {
    loadLayer();
    return true;
}

void ObjectLayer::close(std::function<void()> done) {
    inputIdleTime = -1000;
    GameManager::isTouch = false;
    done();
}

void ObjectLayer::switchThePoint(Direction direction) {
    // The mouse comes out for the cheese only while the player looks away.
    if (isUsed(ItemType::Cheese) && !isComplete(ConditionType::CheeseTaken)) {
        // Completed before the refresh, so that loadLayer already sees the cheese as taken.
        complete(ConditionType::CheeseTaken);
        loadLayer();
    }
    // Covers the whole slide, so that a tap cannot start another one midway.
    touchBlock(switchDuration);

    const int step = direction == Direction::RIGHT ? 1 : -1, walls = int(points.size());
    // To the right the distance is 640: the new wall starts at x = 640 and both walls move by
    // -640, which brings the new one to 0. To the left all signs are reversed.
    const float distance = float(step) * VIEW_AREA.width;
    const Action slide = moveBy(switchDuration, {-distance, 0});
    Widget* leaving = front();
    // Adding the number of walls keeps the step to the left from going negative: with four walls,
    // 0 leads to (0 - 1 + 4) % 4 = 3.
    currentPoint = (currentPoint + step + walls) % walls;

    front()->setVisible(true);
    front()->setPositionX(distance);
    front()->run(slide);
    leaving->run(sequence({slide, call([this] {
                               for (Widget* wall : points) wall->setVisible(wall == front());
                           })}));
}

void ObjectLayer::onItemUsed(Widget* target, ItemType item, std::function<void()> use) {
    setWidgetEvent(target, [item, use] {
        if (heldItem() == item) use();
    });
}

void ObjectLayer::onItemUsed(Widget* target, ItemType item, ItemType huntItem, std::function<void(ItemType)> use) {
    setWidgetEvent(target, [item, huntItem, use] {
        if (heldItem() == item || heldItem() == huntItem) use(heldItem());
    });
}

void ObjectLayer::setItemEvent(ItemType item, Widget* target) {
    setItemEvent(item, target, ItemType::None, [] {});
}

void ObjectLayer::setItemEvent(ItemType item, Widget* target, ItemType requiredItem, std::function<void()> callback) {
    target->setVisible(!isGot(item));
    setWidgetEvent(target, [=, this] {
        const bool needsItem = requiredItem != ItemType::None;
        // A tap with the wrong item selected does nothing, without a message.
        if (needsItem && heldItem() != requiredItem) return;
        touchBlock(PICK_UP_SECONDS);
        // Only a plain pick-up is checked for room; one that needs an item goes straight on.
        if (!needsItem && ItemManager::getInstance()->getCurrentItemCount() == ItemListLayer::slotCount) {
            return showBarIsFull(fullBarMessage());
        }
        pickUp(target, [=] {
            callback();
            give(item);
        });
    });
}

const char* ObjectLayer::fullBarMessage() const {
    return byLanguage(Messages::EN_ITEM_MAX, Messages::ITEM_MAX, "아이템이 가득 찼습니다.");
}

void ObjectLayer::setBonusGameItem(ItemType bear, Widget* target) {
    target->setVisible(isBearHunt() && !isGot(bear));
    setWidgetEvent(target, [=] {
        touchBlock(PICK_UP_SECONDS);
        pickUp(target, [=] {
            give(bear);
            target->stopAllActions();
        });
    });
}

void ObjectLayer::setClosingBonusItem(ItemType bear, Widget* target) {
    target->setVisible(isBearHunt() && !isGot(bear));
    setWidgetEvent(target, [=] {
        // There is no fade to wait for here, since the view itself closes within the same tap.
        target->setTouchEnabled(false);
        give(bear);
        closeTopView();
    });
}

void ObjectLayer::followUp(bool due, ConditionType done, std::function<void()> opening, float seconds) {
    if (!due || isComplete(done)) return;
    // Recorded before the opening is scheduled. Another refresh during the delay therefore does
    // not schedule it twice, and leaving early does not make it play again at the next visit.
    complete(done);
    run(after(seconds, std::move(opening)));
}

void ObjectLayer::showNextLayer(ObjectLayer* view) {
    if (GameScene* scene = GameScene::running(); scene && view) scene->addObjectLayer(view);
}

void ObjectLayer::closeTopView() {
    if (GameScene* scene = GameScene::running()) scene->removeObjectLayer();
}
