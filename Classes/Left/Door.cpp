/*
 * Takes the player from the lock to the ending. Solving the lock swaps the input for the doorway,
 * which fades in once; a tap on it then leads to walkOut, whose white layer ends in showEnding.
 * The bear hunt shares the door but not the way out. Input is shut off in walkOut and handed back
 * in showEnding, so the two belong together.
 */
#include "Left/Door.h"

#include "Left/DoorInput.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "NativeLauncher.h"
#include "Scene/GameScene.h"

namespace {

constexpr float OPENING_SECONDS = 3;
constexpr float WALK_SECONDS = 5, WALK_EASING = 3, WALK_SCALE = 2.5f;

void showEnding() {
    // Saves while the game scene is still the running one, before the change to the ending.
    if (GameScene* scene = GameScene::running()) scene->save();
    SceneManager::getInstance()->sceneWithFade(SceneType::Clear);
    GameManager::getInstance()->endIgnoringInteractionEvents();
}

}  // namespace

bool Door::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<DoorInput>(widget(ObjectName::INPUT));
    setupDoor();
    return show();
}

void Door::loadLayer() {
    const bool unlocked = isComplete(ConditionType::DoorSolved);
    widget(ObjectName::OPEN)->setVisible(unlocked);
    widget(ObjectName::INPUT)->setVisible(!unlocked);
    widget(ObjectName::SMEAR)->setVisible(!isUsed(ItemType::Toothbrush));

    // Returns early unless the opening is still to be shown; otherwise each reload of an opened
    // door would block input for three seconds.
    if (!unlocked || isComplete(ConditionType::DoorOpened)) return;
    blockInput(OPENING_SECONDS);
    hideButtons(OPENING_SECONDS);
    followUp(unlocked, ConditionType::DoorOpened, [this] {
        playEffect(Sound::DOOR_OPEN_OLD);
        // The fade takes two of the three blocked seconds.
        widget(ObjectName::OPEN)->run(fadeIn(OPENING_SECONDS - 1));
    });
}

void Door::setupDoor() {
    Widget* doorway = widget(ObjectName::OPEN);
    setWidgetEvent(doorway, [this, doorway] {
        // A tap on a doorway not yet at full opacity falls through and draws it fully, so leaving
        // takes another tap.
        if (doorway->getOpacity() == 255 && !isBearHunt()) return walkOut();
        playEffect(Sound::DOOR_OPEN);
        ignoreInput(0.2f);
        setDrawn(doorway, true);
        // Only the ninth bear ends the hunt.
        doorway->setTouchEnabled(!isBearHunt());
    });
}

void Door::walkOut() {
    hideButtons(WALK_SECONDS);
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    front()->run(easeIn(scaleTo(WALK_SECONDS, WALK_SCALE), WALK_EASING));
    SoundManager::getInstance()->stopMusic(WALK_SECONDS);

    BaseLayer* daylight = BaseLayer::create(Color::WHITE);
    daylight->setOpacity(0);
    // One second of waiting and four of fading match the five seconds of zoom and of fading music.
    daylight->run(sequence({delay(1), easeIn(fadeIn(WALK_SECONDS - 1), WALK_EASING), call(showEnding)}));
    // Added to the scene and not to front(), which is being scaled up.
    SceneManager::getInstance()->currentScene->addChild(daylight);
}
