/*
 * Plays the ending in one of two forms, chosen by whether all the bears were found. On entry it
 * reads the finished game's state into the picture, and only then saves the game as cleared and
 * resets the hunt. The camera zooms out and swings to its last stop, after which the caption
 * becomes tappable. A tap on it leads to the review prompt or to the end panel, whose buttons lead
 * back to the title.
 */
#include "Scene/ClearScene.h"

#include "Common/FrameLayer.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Constants/ObjectConstants.h"
#include "Constants/WebAddresses.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "NativeLauncher.h"
#include "Right/WeddingCakeView.h"
#include "Room/Staging.h"
#include "Room/Story.h"
#include "Scene/BonusListLayer.h"
#include "Scene/ResultLayer.h"

namespace {

namespace Names = Constants::ClearScene;
namespace Messages = MessageConstants::FrameLayer;

constexpr auto KOREAN_BEAR_NOTICE = "곰 인형을 찾아 보자!\n\n타이틀 화면으로 돌아가서 플레이하자!";

constexpr float ZOOM_OUT_SECONDS = 8, SWING_SECONDS = 0.2f, CAPTION_DELAY = 2;
constexpr float PANEL_FADE_SECONDS = 1, NOTICE_DELAY = 2, BLINK_SECONDS = 0.3f;

// The camera's stops: the whole cake, its door, and the bears' picnic.
constexpr float CAKE_SCALE = 0.52f, DOOR_SCALE = 1.18f, PICNIC_SCALE = 1.917f;
constexpr Vec2 PICNIC_POSITION{-944, 1851};

/// As one step, so that no crash leaves a cleared game whose hunt lacks its starting items.
void saveEnding() {
    CsvManager::getInstance()->saveTogether([] {
        // From here on isBearHunt() is true, so the next game is played as the hunt.
        complete(ConditionType::GameCleared);
        ProgressManager::getInstance()->resetGingerBread();
    });
}

void setPromptShown(Widget* prompt, bool shown) {
    // Fading alone would leave the prompt open to taps, so touch is switched along with it on the
    // panel and both its buttons.
    prompt->setTouchEnabled(shown);
    for (const char* name : {Names::TITLE, Names::REVIEW}) prompt->child<Button>(name)->setTouchEnabled(shown);
    prompt->run(shown ? fadeIn(PANEL_FADE_SECONDS) : fadeOut(PANEL_FADE_SECONDS));
    blockInput(PANEL_FADE_SECONDS);
}

void showBearNotice() {
    // The English text is the default, which Korean and Japanese then replace.
    auto* dialog = FrameLayer::createWithText(FrameLayer::FRAME_OK, Messages::EN_GINGER, FrameLayer::fileName::WARNING);
    if (currentLanguage() == Language::Korean) dialog->setMessage(KOREAN_BEAR_NOTICE);
    if (currentLanguage() == Language::Japanese) {
        dialog->setMessage(Messages::GINGER);
        dialog->hideInnerFrame();
    }
}

}  // namespace

bool ClearScene::init() {
    // Before the ending hides the bears again.
    allBears = BonusListLayer::isHuntOver();
    // Reads allBears to choose the panel and the caption, so that must be set by now.
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    SoundManager::getInstance()->stopMusic();
    saveEnding();
    // The music waits until the scene has faded in.
    run(after(SceneManager::FADE_SECONDS,
              [] { SoundManager::getInstance()->play(Sound::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME); }));
    return true;
}

void ClearScene::setWidgetEvent(Widget* widget, std::function<void()> action) {
    // The volume is fixed when the tap is wired: the caption is silent, everything else plays at
    // 0.7. The caption must therefore be looked up before its event is set.
    widget->onTap([volume = widget == caption ? 0 : 0.7f, action = std::move(action)] {
        action();
        playEffect(Sound::YES_BTN, volume);
    });
}

void ClearScene::createButtons() {
    layout = loadLayout(Names::NAME);
    addChild(layout);
    addChild(ResultLayer::create());
    background = layout->child(Names::BACKGROUND);
    // Before the ending resets the hunt, which would put the cake back as it was.
    Node* door = background->child(ObjectName::DOOR);
    WeddingCakeView::showFromAfar(door->child(ObjectName::CAKE), door->child(ObjectName::BOMB));
    // The first ending takes the frame and the sentence, the full hunt the review panel and the
    // bears' caption. In the first ending the review panel is still used, as the prompt in
    // showAndroidReview.
    endPanel = layout->child<Widget>(allBears ? Names::REVIEW : Names::FRAME);
    caption = layout->child<Widget>(allBears ? Names::GINGER : Names::SENTENCE);
    reviewButton = endPanel->child<Button>(Names::REVIEW);
    titleButton = endPanel->child<Button>(Names::TITLE);

    setWidgetEvent(reviewButton, [this] { openStore(); });
    setWidgetEvent(caption, [this] { onCaptionTapped(); });
    setWidgetEvent(titleButton, [this] { sceneTransition(); });
    setWidgetEvent(endPanel, [this] { sceneTransition(); });
    if (currentLanguage() != Language::Japanese) localize();
    runAnimation();
}

void ClearScene::localize() {
    // Only the review panel has texts to replace; the frame of the first ending stays as the
    // layout has it.
    if (!allBears) return;
    endPanel->child<Label>(Names::LABEL)->setString(Messages::EN_REVIEW);
    titleButton->setTitle(FrameLayer::BORING);
    reviewButton->setTitle(FrameLayer::EN_YES);
}

void ClearScene::runAnimation() {
    const Action zoomOut = sequence({delay(SceneManager::FADE_SECONDS), scaleTo(ZOOM_OUT_SECONDS, CAKE_SCALE)});
    const Action swing = allBears
                             ? spawn({moveTo(SWING_SECONDS, PICNIC_POSITION), scaleTo(SWING_SECONDS, PICNIC_SCALE)})
                             : scaleTo(SWING_SECONDS, DOOR_SCALE);
    background->run(sequence({zoomOut, swing}));
    // Counted from the end of the fade, the camera arrives after 8 + 0.2 seconds and the caption
    // starts to appear after 10. It takes taps only from second 11, when it is fully drawn.
    caption->run(sequence({
        delay(SceneManager::FADE_SECONDS + ZOOM_OUT_SECONDS + CAPTION_DELAY),
        fadeIn(PANEL_FADE_SECONDS),
        call([this] { caption->setTouchEnabled(true); }),
    }));
}

void ClearScene::onCaptionTapped() {
    // The prompt belongs to the first ending alone, and only while the review flag is not set.
    if (allBears || DataManager::getInstance()->isReview()) {
        showNextLayer();
    } else {
        showAndroidReview();
    }
}

void ClearScene::showAndroidReview() {
    // Set as soon as the prompt appears, whichever button the player then chooses. The caption
    // stays tappable, so that a later tap can lead on to the end panel.
    DataManager::getInstance()->saveReviewFlg();
    auto* prompt = layout->child<Widget>(Names::REVIEW);
    setPromptShown(prompt, true);
    setWidgetEvent(prompt->child<Button>(Names::TITLE), [prompt] { setPromptShown(prompt, false); });
    setWidgetEvent(prompt->child<Button>(Names::REVIEW), [prompt] {
        NativeLauncher::jumpUrl(WebAddresses::STORE);
        setPromptShown(prompt, false);
    });
}

void ClearScene::showNextLayer() {
    // Stops a second tap from starting the panel's sequence again.
    caption->setTouchEnabled(false);
    const auto settle = [this] {
        endPanel->setTouchEnabled(false);
        if (allBears) {
            enableButtons();
        } else {
            showFrameLayer();
        }
    };
    // The panel settles two seconds after the tap: one for the fade and one of rest.
    endPanel->run(sequence({fadeIn(PANEL_FADE_SECONDS), after(1, settle)}));
}

void ClearScene::showFrameLayer() {
    ignoreInput(NOTICE_DELAY);
    endPanel->child(Names::LABEL)->run(fadeIn(PANEL_FADE_SECONDS));
    Node* stars = endPanel->child(ObjectName::OBJ);
    const auto flip = [stars] { stars->setVisible(!stars->isVisible()); };
    // The stars change every 0.3 seconds, so a full turn of on and off takes 0.6.
    stars->run(repeatForever(sequence({call(flip), delay(BLINK_SECONDS)})));

    // Timed to the pause in the input above, so the notice and the buttons arrive as the player
    // regains control.
    run(after(NOTICE_DELAY, [this] {
        showBearNotice();
        enableButtons();
    }));
}

void ClearScene::enableButtons() {
    reviewButton->setTouchEnabled(true);
    titleButton->setTouchEnabled(true);
}

void ClearScene::openStore() {
    // Switched off at once, since the title scene follows only a second later and another tap
    // would open the store again.
    reviewButton->setTouchEnabled(false);
    NativeLauncher::jumpUrl(WebAddresses::STORE);
    run(after(1, [] { SceneManager::getInstance()->sceneWithFade(SceneType::Title); }));
}

void ClearScene::sceneTransition() {
    // The button and the panel behind it both lead here, so both go off to keep a second tap from
    // starting another transition.
    titleButton->setTouchEnabled(false);
    endPanel->setTouchEnabled(false);
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneType::Title);
}
