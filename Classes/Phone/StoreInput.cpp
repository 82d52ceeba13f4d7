#include "Phone/StoreInput.h"

#include "Common/ByLanguage.h"
#include "Manager/GameManager.h"
#include "Scene/GameScene.h"

namespace {

constexpr float FADE_SECONDS = 0.2f, MESSAGE_SECONDS = 2.5f;
/// The message, and then the installation on the home screen.
constexpr float INSTALL_SECONDS = 9.5f;

}  // namespace

bool StoreInput::init() {
    if (!initLock(LAYER_NAME, currentFileNames, CORRECT_FILENAMES, {.target = ConditionType::StoreSolved}))
        return false;
    setWidgetEvent(front(), [this] { cancel(); });
    getAlartLabel()->setTextColor(Color::BLACK);
    setAlartMessage(
        byLanguage(DEFALUT_MESSAGE_EN, DEFALUT_MESSAGE_JP, "이 응용 프로그램을 구하려면 암호가 필요합니다"));
    if (currentLanguage() == Language::Korean) getAlartLabel()->setScale(0.6f);
    return true;
}

std::string StoreInput::getFileName(IconType icon) {
    constexpr const char* FILES[] = {"Ketle_button1.png", "Ketle_button3.png", "Ketle_button2.png", "Ketle_button4.png",
                                     "Button_Heart1.png"};
    return FILES[int(icon)];
}

StoreInput::Values StoreInput::cycle(int) const {
    // The answer cannot be entered before its clue has been swept free.
    if (!isUsed(ItemType::Broom)) return {LOLLIPOP, WRAPPED_SWEET, DOUGHNUT};
    return {LOLLIPOP, WRAPPED_SWEET, DOUGHNUT, ICE_CREAM, HEART};
}

void StoreInput::showValue(int index, const IconType& icon) {
    widget(index + 1)->setTag(int(icon));
    widget(index + 1)->setTexture(getFileName(icon));
}

void StoreInput::showInstallMessage() {
    // No block stops a finger that is already down, and its release would cancel the installation.
    front()->setTouchEnabled(false);
    blockInput(INSTALL_SECONDS);
    hideButtons(INSTALL_SECONDS);
    complete(targetCondition());
    setAlartMessage(byLanguage(START_INSTALL_EN, START_INSTALL_JP, "설치를 시작합니다"));
    getAlartLabel()->setTextColor(Color::RED);
    run(after(MESSAGE_SECONDS, [this] { close(); }));
}

void StoreInput::close() {
    if (GameScene* scene = GameScene::running()) scene->loadObjectLayers();
    fadeAway();
}

void StoreInput::cancel() {
    // A right answer that is still settling has taken the back button away. It is left for the next opening.
    unscheduleUpdate();
    GameManager::getInstance()->setGameSceneTouchEnabled(true);
    blockInput(FADE_SECONDS);
    fadeAway();
}

void StoreInput::fadeAway() {
    front()->run(fadeOut(FADE_SECONDS));
    run(sequence({delay(FADE_SECONDS), removeSelf()}));
}
