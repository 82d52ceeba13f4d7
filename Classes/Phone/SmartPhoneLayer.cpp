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

Color grey(uint8_t level) { return {level, level, level}; }

void setBrightness(Node* icon, uint8_t level) {
    icon->setColor(grey(level));
    icon->setOpacity(level);
}

Widget* titleOf(Widget* icon) { return icon->child<Widget>(ObjectName::LABEL); }

}  // namespace

bool SmartPhoneLayer::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    if (!isComplete(ConditionType::PhoneUnlocked)) addChild(lock = PassCodeDisplay::create());
    balloonIcon = widget(ObjectName::ICON, 2);
    tileIcon = widget(ObjectName::ICON, 3);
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
        if (tileIcon->getColor() != Color::WHITE) return addChild(StoreInput::create());
        showNextLayer(GameLayer::createWithItemType(GameLayer::Game::Tiles));
    });
}

void SmartPhoneLayer::loadLayer() {
    const bool installed = isComplete(ConditionType::StoreAppInstalled);
    widget(ObjectName::OBJ)->setPositionY(ABOVE_THE_VIEW);
    balloonIcon->setTouchEnabled(!isComplete(ConditionType::BalloonGameWon) || isBearHunt());
    tileIcon->setTouchEnabled(!isComplete(ConditionType::TileGameWon) || isBearHunt());
    setBrightness(tileIcon, installed ? 255 : DIMMED);

    if (isComplete(ConditionType::StoreSolved) && !installed) {
        complete(ConditionType::StoreAppInstalled);
        startInstall();
    }
    payPrize();
}

void SmartPhoneLayer::startInstall() {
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
        run(after(0.7f + 0.04f * float(percent - 1), [=] {
            gauge->child<Label>(PERCENT_LABEL)->setString(std::to_string(percent) + '%');
            gauge->child<LoadingBar>(ObjectName::GAUGE)->setPercent(float(percent));
        }));
    }
}

void SmartPhoneLayer::lightUpIcon() {
    widget<Node>(ObjectName::GAUGE)->setVisible(false);
    for (int step = 0; DIMMED + step <= 255; ++step) {
        run(after(0.01f * float(step), [this, step] {
            setBrightness(tileIcon, uint8_t(DIMMED + step));
            titleOf(tileIcon)->setOpacity(uint8_t(2 * step));
        }));
    }
}

// If the player leaves before a prize comes, it is still due at the next visit.
void SmartPhoneLayer::payPrize() {
    if (isComplete(ConditionType::BalloonGameWon) && !isComplete(ConditionType::GlueGiven)) {
        run(after(0.5f, [] {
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
    if (lock) lock->touch(location);
}

void SmartPhoneLayer::touchMoved(Vec2 location) {
    if (lock) lock->touchMoved(location);
}

void SmartPhoneLayer::touchEnded(Vec2 location) {
    if (lock) lock->touchEnded(location);
}
