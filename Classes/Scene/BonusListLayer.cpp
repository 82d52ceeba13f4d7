/*
 * Counts the bears found and ends the hunt with the last one. The number is recounted from the
 * item table each time, so a bear must be marked there before the display is refreshed. Booking
 * the ninth bear starts the ending, which saves and fades to the clear scene.
 */
#include "Scene/BonusListLayer.h"

#include "Constants/Constants.h"
#include "Item/ItemViewLayer.h"
#include "Manager/CsvManager.h"
#include "Manager/SceneManager.h"
#include "NativeLauncher.h"
#include "Room/Staging.h"
#include "Room/Story.h"
#include "Scene/GameScene.h"

namespace {

namespace Names = Constants::BonusListLayer;

constexpr float ENDING_SECONDS = 2;

}  // namespace

bool BonusListLayer::init() {
    if (!BaseLayer::init()) return false;
    Node* layout = loadLayout(Names::NAME);
    addChild(layout);
    Node* frame = layout->child(Names::LAYER);
    setContentSize(frame->getContentSize());
    numberImage = frame->child<Widget>(Names::LABEL);
    showCount();
    setVisible(isBearHunt());
    return true;
}

void BonusListLayer::addGinger(LocationType location) {
    Item* bear = ItemManager::getInstance()->getItem(location);
    // Got and used in one go: the first makes it count, the second marks it as spent.
    bear->obtainItem();
    bear->use();
    CsvManager::getInstance()->saveAll();

    showCount();
    SceneManager::getInstance()->currentScene->addChild(ItemViewLayer::createWithItemType(location));
    playEffect(Sound::ITEM_GET);
    if (isHuntOver()) playEnding();
}

void BonusListLayer::playEnding() {
    GameScene* scene = GameScene::running();
    if (!scene) return;
    // The shared block from ignoreInput may end early with another timer, so a separate block
    // covers the same two seconds.
    blockInput(ENDING_SECONDS);
    ignoreInput(ENDING_SECONDS);
    SoundManager::getInstance()->stopMusic(ENDING_SECONDS);
    scene->save();
    scene->hiddenButtons();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    scene->run(after(1, [] { SceneManager::getInstance()->sceneWithFade(SceneType::Clear); }));
}

int BonusListLayer::getGingerCount() {
    int count = 0;
    // The condition adds 1 for a found bear and 0 for any other row.
    for (Item* item : ItemManager::getInstance()->getItems()) count += isBear(item->getType()) && item->isGet();
    return count;
}

void BonusListLayer::showCount() { numberImage->setTexture(Names::NUMBER(getGingerCount())); }
