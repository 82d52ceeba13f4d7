/*
 * Runs the play screen as a stack of views whose last entry is the one the player sees and
 * touches. init() restores the stored counters, builds the bars and puts the room at the bottom of
 * the stack; start() follows after the fade and chooses between the ending, the tutorial and
 * normal play. Touches arrive through the bridge, go to the top view first and are then checked
 * for the swipe that opens the memo pad. The stack must hold a view before any touch arrives.
 */
#include "Scene/GameScene.h"

#include "Constants/Constants.h"
#include "Manager/AdManager.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/SceneManager.h"
#include "Manager/TimeManager.h"
#include "NativeLauncher.h"
#include "Room/HomeLayer.h"
#include "Scene/BonusListLayer.h"
#include "Scene/Interface.h"
#include "Scene/ItemListLayer.h"
#include "Scene/TutorialLayer.h"

namespace {

namespace Names = Constants::GameScene;

constexpr float START_DELAY = SceneManager::FADE_SECONDS;
constexpr float HEADER_Y = 1236, FOOTER_Y = -100;
/// Below the input blocks and above all else.
constexpr int TOUCH_BRIDGE_Z_ORDER = 255;
/// A swipe opens the memo pad if it starts to the right of the edge and goes this far to the left.
constexpr float SWIPE_EDGE = 600, SWIPE_DISTANCE = 40;

}  // namespace

GameScene* GameScene::running() { return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene.get()); }

GameScene::GameScene() = default;

// The banners are native and the pad's switch sits in a shared manager, so neither would go away
// with the nodes of this scene.
GameScene::~GameScene() {
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    MemoManager::getInstance()->enabled = false;
}

bool GameScene::init() {
    if (!Scene::init()) return false;
    // Both counters go on from the stored totals, so save() writes new totals and not the share of
    // this session.
    touchCount = DataManager::getInstance()->getTouchCount();
    playTime = DataManager::getInstance()->getTime();
    // A menu that went away with the previous game has left the pad enabled.
    MemoManager::getInstance()->enabled = false;

    Node* layout = loadLayout(Names::NAME);
    addChild(layout);
    header = layout->child(Names::HEADER);
    footer = layout->child(Names::FOOTER);
    viewLayer = layout->child(Names::LAYER);
    touchBlocker = layout->childByTag<Widget>(0);
    header->addChild(itemListLayer = ItemListLayer::create());
    header->addChild(bonusListLayer = BonusListLayer::create());
    // This needs the header and footer found above. The bars then stay hidden until start()
    // decides about them.
    hiddenButtons();

    setupButtons();
    // Adding a view sets the visibility of the arrows and the back button, so setupButtons() has
    // to come first. The touch bridge comes after it because its touches need a top view.
    addObjectLayer(HomeLayer::create());
    setTouchEvent();
    scheduleUpdate();
    CsvManager::getInstance()->saveAll();
    run(after(START_DELAY, [this] { start(); }));
    return true;
}

void GameScene::setupButtons() {
    backButton = footer->child<Button>(Names::BACK);
    leftButton = footer->child<Button>(Names::LEFT);
    rightButton = footer->child<Button>(Names::RIGHT);
    setWidgetEvent(backButton, [this] { removeObjectLayer(); });
    setWidgetEvent(leftButton, [this] { topView()->switchThePoint(ObjectLayer::Direction::LEFT); });
    setWidgetEvent(rightButton, [this] { topView()->switchThePoint(ObjectLayer::Direction::RIGHT); });
}

void GameScene::setWidgetEvent(Button* button, std::function<void()> callback) {
    BaseLayer::setWidgetEvent(button, [callback] {
        callback();
        playEffect(Sound::SWITCHNG, 0.5f);
    });
}

void GameScene::setTouchEvent() {
    Interface* bridge = Interface::create();
    bridge->setScene(this);
    bridge->setGlobalZOrder(TOUCH_BRIDGE_Z_ORDER);
    addChild(bridge);
}

void GameScene::start() {
    // The program was ended between the ninth bear and its ending.
    if (BonusListLayer::isHuntOver()) return BonusListLayer::playEnding();

    // Before the tutorial has been seen this leaves the bars hidden, which is why it can run ahead
    // of the check below.
    setVisibleAds();
    SoundManager::getInstance()->play(Sound::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    const bool knowsControls = isComplete(ConditionType::TutorialShown);
    MemoManager::getInstance()->enabled = knowsControls;
    if (knowsControls) {
        NativeLauncher::showFooterBanner();
        NativeLauncher::showHeaderBanner();
    } else {
        blockInput(2);
        addChild(TutorialLayer::create());
    }
}

// The view that was on top is only hidden and stays on the stack, so removeObjectLayer() can show
// it again.
void GameScene::addObjectLayer(ObjectLayer* view) {
    if (!objectLayers.empty()) topView()->setVisible(false);
    viewLayer->addChild(view);
    objectLayers.emplace_back(view);
    AdManager::getInstance()->showPanelView();
    setBtnVisble(view);
}

void GameScene::removeObjectLayer() {
    if (objectLayers.size() == 1) return;
    save();
    AdManager::getInstance()->hideNativeMovie();
    // With the room and two close-ups the size is 3, so this is index 1, the first close-up.
    ObjectLayer* below = objectLayers[objectLayers.size() - 2];
    below->setVisible(true);
    below->loadLayer();
    // The closing view stays on the stack until this callback runs. There topView() still means
    // that view before pop_back(), and the one below it afterwards.
    topView()->close([this] {
        topView()->removeFromParent();
        objectLayers.pop_back();
        AdManager::getInstance()->showPanelView();
        setBtnVisble(topView());
    });
}

void GameScene::loadObjectLayers() {
    // The loop runs over a copy of the stack, so a view that opens or closes another while it
    // loads does not disturb the loop.
    for (ObjectLayer* view : getObjectLayers()) {
        if (view->isVisible()) view->loadLayer();
    }
}

std::vector<Ref<ObjectLayer>> GameScene::getObjectLayers() const { return objectLayers; }

// Calling back() on an empty vector is undefined. init() adds the room, and removeObjectLayer()
// refuses to take the last view.
ObjectLayer* GameScene::topView() const { return objectLayers.back(); }

void GameScene::setBtnVisble(ObjectLayer* top) {
    const bool inRoom = dynamic_cast<HomeLayer*>(top) != nullptr;
    leftButton->setVisible(inRoom);
    rightButton->setVisible(inRoom);
    backButton->setVisible(!inRoom);
}

// The blocker takes touches exactly when the back button does not. The arrows are left as they
// are.
void GameScene::setTouchBlockEnabled(bool enabled) {
    backButton->setTouchEnabled(enabled);
    touchBlocker->setTouchEnabled(!enabled);
}

void GameScene::setBarsVisible(bool visible) {
    footer->setVisible(visible);
    header->setVisible(visible);
}

void GameScene::setVisibleAds() {
    setVisibleAds(false, false);
    setBarsVisible(isComplete(ConditionType::TutorialShown));
}

void GameScene::setVisibleAds(bool headerArea, bool footerArea) {
    footer->setPositionY(FOOTER_Y);
    header->setPositionY(HEADER_Y);
    footer->child(Names::LAYER)->setVisible(footerArea);
    header->child(Names::LAYER)->setVisible(headerArea);
}

void GameScene::save() {
    // The cast drops the fraction: 75.9 seconds are stored as 75.
    DataManager::getInstance()->saveTime(int(playTime));
    DataManager::getInstance()->saveTouchCount(touchCount);
}

// The start point is kept even with the menu or the tutorial open, but such touches are not
// counted.
void GameScene::touch(Vec2 location) {
    topView()->touch(location);
    touchBeganPos = location;
    if (GameManager::getInstance()->isMenuLayer() || GameManager::getInstance()->isTutorialLayer()) return;
    ++touchCount;
    Log::debug("じかん%s", TimeManager::getInstance()->toTime(long(playTime)).c_str());
    Log::debug("タッチ %d 回", touchCount);
    Log::debug("%s", "");
}

void GameScene::touchMoved(Vec2 location) {
    topView()->touchMoved(location);
    // Both limits are exclusive. A touch that begins at x = 620 opens the pad at 579, after 41
    // units, but not at 580; one that begins at 600 does not open it.
    const bool swiped = touchBeganPos.x > SWIPE_EDGE && touchBeganPos.x - location.x > SWIPE_DISTANCE;
    if (!swiped || !MemoManager::getInstance()->enabled) return;
    // Or a slow swipe would end as a tap on the thing that it began on, under the pad.
    if (auto* pressed = dynamic_cast<Widget*>(director().swallowerAt(touchBeganPos)))
        pressed->onTouchCancelled(location);
    MemoManager::getInstance()->show();
}

void GameScene::touchEnded(Vec2 location) {
    topView()->touchEnded(location);
    touchBeganPos = {};
}
