/*
 * Plays the title's intro and leads into the game. createButtons() sets up the layout and starts a
 * chain: fadeImages() clears the covering picture, then fadeInName() brings in the name, the
 * promotion and at last the tap on the picture. Each way into the game ends in sceneTransition(),
 * which sets `leaving`, so that the chain, which may still be running, adds no promotion.
 */
#include "Scene/TitleScene.h"

#include "Common/FrameLayer.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Manager/AdManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "NativeLauncher.h"
#include "Room/Staging.h"
#include "Room/Story.h"
#include "Scene/LineAt.h"

namespace {

namespace Names = Constants::TitleScene;
namespace Messages = MessageConstants::FrameLayer;

constexpr float FADE_SECONDS = 2, MUSIC_FADE_SECONDS = 2.5f;
constexpr float NAME_DELAY = 1, BEAT = 0.2f;

void playClick() { playEffect(Sound::YES_BTN, 0.7f); }

}  // namespace

bool TitleScene::init() {
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

void TitleScene::createButtons() {
    Node* layout = loadLayout(Names::NAME);
    addChild(layout);
    nameImage = layout->child<Widget>(Names::TITLE_NAME);
    challengeImage = layout->child<Widget>(Names::CHALLENGE);
    fadeImage = layout->child<Widget>(Names::FADE);

    layout->child<Button>(Names::LOAD_GAME)->onTap([this] {
        sceneTransition(SceneType::Game);
        playClick();
    });
    layout->child<Button>(Names::NEW_GAME)->onTap([this] {
        showFrameLayer();
        playClick();
    });

    // The two title pictures exclude each other. fadeInName() fades both regardless, and
    // visibility decides which one is seen.
    const bool hunt = isBearHunt();
    layout->child(Names::TITLE_CHANGE)->setVisible(hunt);
    challengeImage->setVisible(hunt);
    nameImage->setVisible(!hunt);
    fadeImages();
}

void TitleScene::fadeImages() {
    // Coming from another scene, the intro waits for the fade between the two.
    const float wait = SceneManager::getInstance()->currentScene ? SceneManager::FADE_SECONDS : 0;
    run(after(wait, [] { SoundManager::getInstance()->play(Sound::BGM_TITLE, SoundManager::BGM_TITLE_VOLUME); }));

    // The handler is set now, but fadeInName() turns the touch on only at its end.
    fadeImage->onTap([this] { sceneTransition(SceneType::Game); });
    fadeImage->setOpacity(255);
    fadeImage->run(sequence({delay(wait), fadeOut(FADE_SECONDS), call([this] { fadeInName(); })}));
}

void TitleScene::fadeInName() {
    challengeImage->run(sequence({delay(NAME_DELAY), fadeIn(FADE_SECONDS)}));
    // Counted from the cleared picture, the name starts at 1 second and is full at 3, the
    // promotion may come at 3.2, and the tap works from 3.4.
    nameImage->run(sequence({
        delay(NAME_DELAY),
        easeInOut(fadeIn(FADE_SECONDS)),
        after(BEAT, [this] { showPromotion(); }),
        after(BEAT, [this] { fadeImage->setTouchEnabled(true); }),
    }));
}

void TitleScene::showPromotion() {
    // It comes only once, so it must not be spent on a title that is fading away, or under a dialog.
    if (!leaving && !confirmation && !DataManager::getInstance()->isShowLineAt()) addChild(LineAt::create());
}

void TitleScene::showFrameLayer() {
    ignoreInput(1);
    auto* dialog =
        FrameLayer::createWithText(FrameLayer::FRAME_YES_NO, Messages::NEW_GAME, FrameLayer::fileName::WARNING);
    // A weak reference turns empty when the dialog goes, so showPromotion() can tell whether it is
    // still open.
    confirmation = dialog;
    dialog->setTouchEvent([this] {
        // The data is cleared before the transition begins, so the game scene starts from the
        // reset state.
        ProgressManager::getInstance()->resetAllData();
        sceneTransition(SceneType::Game);
        AdManager::getInstance()->hideNativeMovie();
    });
    dialog->setMessage(currentLanguage() == Language::Japanese ? Messages::NEW_GAME : Messages::EN_NEW_GAME);
}

void TitleScene::sceneTransition(SceneType type) {
    leaving = true;
    // Input stays off through the whole fade to white. Each call here needs its counterpart in
    // `leave`, or the next scene would get no input.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    // Starts fully transparent, for the fade-in below to cover the title.
    BaseLayer* white = BaseLayer::create(Color::WHITE.withAlpha(0));
    addChild(white);
    // The music takes half a second longer to fade than the screen takes to turn white.
    if (type == SceneType::Game) SoundManager::getInstance()->stopMusic(MUSIC_FADE_SECONDS);

    // Captures the type alone, so it uses nothing of this scene while the scene is being replaced.
    const auto leave = [type] {
        SceneManager::getInstance()->sceneWithFade(type);
        GameManager::getInstance()->endIgnoringInteractionEvents();
    };
    white->run(sequence({fadeIn(FADE_SECONDS), call(leave)}));
}
