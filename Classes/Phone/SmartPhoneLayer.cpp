/*
 * Shows the phone's home screen and acts on what the player has achieved so far. Until the phone
 * is unlocked a pattern lock lies on top, and touches are handed on to it. The icons open the two
 * games, or the store's input while the second game is not yet installed. `loadLayer` brings the
 * icons up to date from the completed conditions, then starts an installation or pays a prize that
 * is due.
 */
#include "Phone/SmartPhoneLayer.h"

#include "Constants/Constants.h"
#include "Left/PostView.h"
#include "Manager/CsvManager.h"
#include "Phone/GameLayer.h"
#include "Phone/StoreInput.h"

namespace {

/// The level of colour and opacity at which an app waits to be installed.
constexpr uint8_t DIMMED = 128;
constexpr float ABOVE_THE_VIEW = 836;
constexpr auto PERCENT_LABEL = "%";
/// The number of the icon of the app that comes from the store.
constexpr int STORE_APP = 3;
constexpr auto STORE_FACE = "store", GAME_FACE = "game";

Color grey(uint8_t level) { return {level, level, level}; }

// Colour and opacity share one level. At 255 the colour is plain white, which `setupIcons` takes
// as the sign of an installed app.
void setBrightness(Node* icon, uint8_t level) {
    icon->setColor(grey(level));
    icon->setOpacity(level);
}

void showFace(Node* icon, bool installed) {
    icon->child(STORE_FACE)->setVisible(!installed);
    icon->child(GAME_FACE)->setVisible(installed);
}

Widget* titleOf(Widget* icon) { return icon->child<Widget>(ObjectName::LABEL); }

}  // namespace

void SmartPhoneLayer::showStoreApp(Node* screen) {
    Node* icon = screen->child(ObjectName::ICON + std::to_string(STORE_APP));
    const bool installed = isComplete(ConditionType::StoreAppInstalled);
    setBrightness(icon, installed ? 255 : DIMMED);
    showFace(icon, installed);
}

bool SmartPhoneLayer::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    // The lock is created just for a phone that has not been opened yet; otherwise `lock` is not
    // set here and the touch methods test it first.
    if (!isComplete(ConditionType::PhoneUnlocked)) addChild(lock = PassCodeDisplay::create());
    balloonIcon = widget(ObjectName::ICON, 2);
    tileIcon = widget(ObjectName::ICON, STORE_APP);
    if (currentLanguage() != Language::Japanese) localize();
    setupIcons();
    return show();
}

void SmartPhoneLayer::localize() {
    titleOf(balloonIcon)->setTexture(Constants::ImageFileName::GAME_TITLE_EN_1);
    titleOf(balloonIcon)->setScale(0.44f);
    titleOf(tileIcon)->setTexture(Constants::ImageFileName::GAME_TITLE_EN_2);
    titleOf(tileIcon)->setScale(0.46f);
}

void SmartPhoneLayer::setupIcons() {
    setWidgetEvent(balloonIcon, [] { showNextLayer(GameLayer::createWithItemType(GameLayer::Game::Balloons)); });
    setWidgetEvent(tileIcon, [this] {
        // The colour serves as the state here: a dimmed icon leads to the store's input, a white
        // one to the game.
        if (tileIcon->getColor() != Color::WHITE) return addChild(StoreInput::create());
        showNextLayer(GameLayer::createWithItemType(GameLayer::Game::Tiles));
    });
}

void SmartPhoneLayer::loadLayer() {
    widget(ObjectName::OBJ)->setPositionY(ABOVE_THE_VIEW);
    // A game that has been won can be opened again only during the bear hunt.
    balloonIcon->setTouchEnabled(!isComplete(ConditionType::BalloonGameWon) || isBearHunt());
    tileIcon->setTouchEnabled(!isComplete(ConditionType::TileGameWon) || isBearHunt());
    // The bag stays until the installation lights the icon up.
    showStoreApp(front());

    if (isComplete(ConditionType::StoreSolved) && !isComplete(ConditionType::StoreAppInstalled)) {
        // Marked before the animation runs, so a player who leaves halfway finds the app installed
        // next time. `showStoreApp` has to come earlier, or the icon would be bright before the
        // progress is shown.
        complete(ConditionType::StoreAppInstalled);
        startInstall();
    }
    payPrize();
}

void SmartPhoneLayer::startInstall() {
    // The title stays hidden until `lightUpIcon` raises its opacity.
    setDrawn(titleOf(tileIcon), false);
    run(after(0.5f, [this] { showProgress(); }));
    run(after(5, [this] { lightUpIcon(); }));
}

void SmartPhoneLayer::showProgress() {
    ignoreInput(5);
    tileIcon->run(scaleTo(0.2f, 0.8f));
    Node* gauge = widget<Node>(ObjectName::GAUGE);
    gauge->run(sequence({delay(0.5f), fadeIn(0.2f)}));
    for (int percent = 1; percent <= 100; ++percent) {
        // All hundred steps are scheduled at once, 0.04 seconds apart: 1% comes at 0.7 seconds and
        // 50% at 0.7 + 0.04 * 49 = 2.66.
        run(after(0.7f + 0.04f * float(percent - 1), [=] {
            gauge->child<Label>(PERCENT_LABEL)->setString(std::to_string(percent) + '%');
            gauge->child<LoadingBar>(ObjectName::GAUGE)->setPercent(float(percent));
        }));
    }
}

void SmartPhoneLayer::lightUpIcon() {
    widget<Node>(ObjectName::GAUGE)->setVisible(false);
    showFace(tileIcon, true);
    // The steps run from 0 to 127, about 1.3 seconds in all. The last gives the icon 128 + 127 =
    // 255, the white that lets a tap open the game, and its title 254.
    for (int step = 0; DIMMED + step <= 255; ++step) {
        run(after(0.01f * float(step), [this, step] {
            setBrightness(tileIcon, uint8_t(DIMMED + step));
            titleOf(tileIcon)->setOpacity(uint8_t(2 * step));
        }));
    }
}

// If the player leaves before a prize comes, it is still due at the next visit.
void SmartPhoneLayer::payPrize() {
    // If both prizes are due, the glue comes first and the window waits for a later call.
    if (isComplete(ConditionType::BalloonGameWon) && !isComplete(ConditionType::GlueGiven)) {
        run(after(0.5f, [] {
            // The gift and its mark go into one `saveTogether`, since `GlueGiven` is what keeps
            // the glue from being given again.
            CsvManager::getInstance()->saveTogether([] {
                give(ItemType::Glue);
                complete(ConditionType::GlueGiven);
            });
        }));
    } else if (isComplete(ConditionType::TileGameWon) && !isComplete(ConditionType::WindowOpened)) {
        // The post box's corner opens its window by itself, and then comes back here.
        blockInput(6.5f);
        run(after(1, [] { showNextLayer(PostView::create()); }));
    }
}

void SmartPhoneLayer::touch(Vec2 location) {
    // The lock's dots receive the start of a touch themselves; this call lets the lock clear away
    // an unfinished trace beforehand.
    if (lock) lock->touch(location);
}

void SmartPhoneLayer::touchMoved(Vec2 location) {
    if (lock) lock->touchMoved(location);
}

void SmartPhoneLayer::touchEnded(Vec2 location) {
    if (lock) lock->touchEnded(location);
}
