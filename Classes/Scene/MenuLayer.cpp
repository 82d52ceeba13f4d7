/*
 * Builds the menu over the play screen and ties each of its buttons to an action. The constructor
 * and destructor act as a pair: for as long as the menu exists, a flag in GameManager is set and
 * the memo manager is disabled. Between them, init() loads the layout, hides the ad panels and
 * lets setupButtons() hand out the callbacks. Buttons with a plain link come from one table, the
 * others have a callback of their own.
 */
#include "Scene/MenuLayer.h"

#include "Common/FrameLayer.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Constants/WebAddresses.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "NativeLauncher.h"
#include "Room/Staging.h"
#include "Scene/GameScene.h"
#include "Scene/SettingLayer.h"

namespace {

namespace Names = Constants::MenuLayer;
namespace Messages = MessageConstants::FrameLayer;

// Out of 255, so the menu settles at 80 percent opacity.
constexpr uint8_t DIMMED = 204;
constexpr float DIM_SECONDS = 0.5f;
constexpr auto KO_NEW_GAME = "그 동안의 데이터는 사라집니다.\n\n진행하시겠습니까?";

constexpr std::pair<const char*, const char*> LINKS[] = {
    {Names::REVIEW, WebAddresses::STORE},
    {Names::OTHER_APP, WebAddresses::DEVELOPER},
    {Names::ABOUT_AS, WebAddresses::DEVELOPER},
    {Names::SHARE, WebAddresses::SOCIAL},
};

void playClick(const char* sound = Sound::YES_BTN) { playEffect(sound, 0.5f); }

void offerNewGame() {
    auto* dialog =
        FrameLayer::createWithText(FrameLayer::FRAME_YES_NO, Messages::EN_NEW_GAME, FrameLayer::fileName::WARNING);
    // The callback captures nothing, so it does not depend on the menu still being there when the
    // player answers.
    dialog->setTouchEvent([] {
        ProgressManager::getInstance()->resetAllData();
        SceneManager::getInstance()->sceneWithFade(SceneType::Title);
        SoundManager::getInstance()->stopMusic();
    });
    // The dialog was created with the English text, which every language but these two keeps.
    if (currentLanguage() == Language::Japanese) dialog->setMessage(Messages::NEW_GAME);
    if (currentLanguage() == Language::Korean) dialog->setMessage(KO_NEW_GAME);
}

}  // namespace

MenuLayer::MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(true);
    MemoManager::getInstance()->enabled = false;
}

// The menu can also go down together with its scene, so the header banner and the scene's ads are
// touched only while a play screen is running.
MenuLayer::~MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(false);
    MemoManager::getInstance()->enabled = true;
    AdManager::getInstance()->showPanelView();
    if (GameScene* scene = GameScene::running()) {
        NativeLauncher::showHeaderBanner();
        scene->setVisibleAds(false, false);
    }
}

bool MenuLayer::init() {
    if (!BaseLayer::init()) return false;
    addChild(root = loadLayout(Names::NAME));
    setTag(TAG);
    AdManager::getInstance()->hideAllPanelView();
    playClick();
    run(fadeTo(DIM_SECONDS, DIMMED));
    setupButtons();
    return true;
}

void MenuLayer::setupButtons() {
    setWidgetEvent(Names::CLOSE, [this] {
        // The sound comes first, because close() takes the menu off its parent and may destroy it.
        playClick(Sound::NO_BTN);
        close();
    });
    setWidgetEvent(Names::BACK, [this] {
        // A second tap during the fade would otherwise ask for the title again.
        root->child<Button>(Names::BACK)->setTouchEnabled(false);
        SoundManager::getInstance()->stopMusic();
        SceneManager::getInstance()->sceneWithFade(SceneType::Title);
        playClick();
    });
    setWidgetEvent(Names::HINT, [] {
        playClick();
        ProgressManager::getInstance()->provideIncentive();
    });
    setWidgetEvent(Names::RETRY, [] {
        playClick();
        offerNewGame();
    });
    setWidgetEvent(Names::SETTING, [] {
        AdManager::getInstance()->hideNativeMovie();
        // The settings become a child of the scene, not of the menu, so they do not go away or
        // fade with it.
        SceneManager::getInstance()->currentScene->addChild(SettingLayer::create());
        playClick();
    });
    setWidgetEvent(Names::MEMO, [] { MemoManager::getInstance()->open(); });

    for (const auto& [button, address] : LINKS) {
        // Copies just the pointer, which stays valid because the constant table can only point to
        // static strings.
        setWidgetEvent(button, [url = address] {
            NativeLauncher::jumpUrl(url);
            playClick();
        });
    }
    setWidgetEvent("line", [] { NativeLauncher::jumpUrl(WebAddresses::MESSAGING); });
}

void MenuLayer::setWidgetEvent(const char* button, std::function<void()> callback) {
    root->child<Button>(button)->onTap(std::move(callback));
}
