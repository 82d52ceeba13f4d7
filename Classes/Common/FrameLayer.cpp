/*
 * Builds the dialog, puts it on the current scene and takes it off again. Creation lifts the frame
 * sprite out of its layout, wires the three buttons, trims them to the dialog's type and then
 * shows the result. Callers may afterwards swap the text through setMessage() or setText(), and
 * the answers through the two touch-event setters. Closing goes through runAnimation(false), which
 * ends by removing the layer from its parent. In Japanese the fixed messages and button titles are
 * pictures, so their labels are left blank.
 */
#include "Common/FrameLayer.h"

#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/AdManager.h"
#include "Manager/SceneManager.h"
#include "Room/Staging.h"

namespace {

namespace Names = Constants::FrameLayer;
namespace Messages = MessageConstants::FrameLayer;

constexpr int DIALOG_Z_ORDER = 100;
constexpr float BUTTON_REST_SECONDS = 1;
constexpr float BEAR_NOTICE_SCALE = 1.2f;

bool isJapanese() { return currentLanguage() == Language::Japanese; }
std::string unlessJapanese(const std::string& text) { return isJapanese() ? "" : text; }
void playAnswer(const char* sound) { playEffect(sound, 0.5f); }

}  // namespace

FrameLayer::FrameLayer() { AdManager::getInstance()->hideNativeMovie(); }

// The closing action makes the same call, so a dialog that is destroyed without close() brings the
// panel back too.
FrameLayer::~FrameLayer() { AdManager::getInstance()->showPanelView(); }

// The order counts: createButtons() fills the pointers that setup() and runAnimation() use, and
// show() comes when the frame is complete.
bool FrameLayer::initWithText(FrameType kind, const std::string& message, const std::string& imageFile) {
    if (!BaseLayer::init()) return false;
    frameType = kind;
    frameNode = loadLayout(Names::NAME)->child<Sprite>(Names::FRAME);
    // The sprite still belongs to the loaded layout, and must leave it before this layer can take
    // it as a child.
    frameNode->removeFromParent();
    frameNode->setOpacity(0);
    frameNode->child<ImageView>(Names::IMAGE)->setTexture(imageFile);
    frameNode->child("ad")->setVisible(false);

    messageLabel = frameNode->child<Label>(Names::TEXT);
    messageLabel->setString(unlessJapanese(message));
    if (message == Messages::GINGER || message == Messages::EN_GINGER) messageLabel->setScale(BEAR_NOTICE_SCALE);

    createButtons();
    setup();
    runAnimation(true);
    addChild(frameNode);
    show();
    return true;
}

void FrameLayer::createButtons() {
    const auto closingButton = [this](const char* name, const char* sound) {
        auto* button = frameNode->child<Button>(name);
        setWidgetEvent(button, [this, sound] {
            close();
            playAnswer(sound);
        });
        return button;
    };
    yesButton = closingButton(Names::YES, Sound::YES_BTN);
    noButton = closingButton(Names::NO, Sound::NO_BTN);
    closeButton = closingButton(ObjectName::CLOSE, Sound::NO_BTN);
    if (isJapanese()) return;
    yesButton->setTitle(EN_YES);
    noButton->setTitle(EN_NO);
}

void FrameLayer::setup() {
    if (frameType == FRAME_MESSAGE) hiddenButtons();
    if (frameType == FRAME_OK) hiddenNoButton();
}

void FrameLayer::hiddenButtons() {
    for (Button* button : {yesButton, noButton, closeButton}) button->setVisible(false);
    messageLabel->setPositionY(frameNode->getContentSize().height / 2);
    hideInnerFrame();
}

void FrameLayer::hiddenNoButton() {
    for (Button* button : {noButton, closeButton}) button->setVisible(false);
    yesButton->setPositionX(frameNode->getContentSize().width / 2);
    // Runs after createButtons() and so replaces the "Yes" set there. This title is the same in
    // every language.
    yesButton->setTitle(EN_OK);
}

// The sprite and a node inside it share one layout name. The search starts from the sprite, so it
// is the inner node that gets hidden.
void FrameLayer::hideInnerFrame() { frameNode->child(Names::FRAME)->setVisible(false); }

// The pictures are chosen by comparing the whole text with the Japanese constants. An English text
// matches none of them, hides all the pictures and shows in the label instead.
void FrameLayer::setMessage(const std::string& message) {
    messageLabel->setString(unlessJapanese(message));
    frameNode->child("restart")->setVisible(message == Messages::NEW_GAME);
    frameNode->child("item")->setVisible(message == Messages::ITEM_MAX);
    frameNode->child("bonus")->setVisible(message == Messages::GINGER);
    frameNode->child("hint")->setVisible(false);
    frameNode->child("movie")->setVisible(false);

    // Each button shows either its picture, in Japanese, or its title, in other languages, but not
    // both.
    for (const auto& [button, title] : {std::pair{yesButton, EN_YES}, {noButton, EN_NO}}) {
        button->setTitle(unlessJapanese(title));
        button->child(Names::IMAGE)->setVisible(isJapanese());
        button->child("hint")->setVisible(false);
    }

    fitMessage();
}

void FrameLayer::setText(const std::string& text) {
    messageLabel->setString(text);
    fitMessage();
}

void FrameLayer::fitMessage() {
    const float screensWide = messageLabel->getContentSize().width / director().getScreenSize().width;
    // A label 1.2 screens wide gets 2 - 1.05 * 1.2 = 0.74, and so covers about 0.89 of the screen.
    // One that fits keeps its scale, such as the larger one of the bear notice.
    if (screensWide > 1) messageLabel->setScale(float(2 - 1.05 * screensWide));
}

void FrameLayer::setTouchEvent(std::function<void()> action) {
    setWidgetEvent(yesButton, [this, action = std::move(action)] {
        playAnswer(Sound::YES_BTN);
        action();
        close();
    });
}

// There is no close() here, so an action that should end the dialog has to close it itself.
void FrameLayer::setTouchEventNo(std::function<void()> action) {
    setWidgetEvent(noButton, [action = std::move(action)] {
        playAnswer(Sound::YES_BTN);
        action();
    });
}

void FrameLayer::setWidgetEvent(Button* button, std::function<void()> action) {
    button->onTap([button, action = std::move(action)] {
        // The action runs first, so whatever it does to this button's touch is overridden by the
        // rest that follows.
        action();
        button->setTouchEnabled(false);
        button->run(after(BUTTON_REST_SECONDS, [button] { button->setTouchEnabled(true); }));
    });
}

void FrameLayer::show() {
    if (!getParent()) SceneManager::getInstance()->currentScene->addChild(this, DIALOG_Z_ORDER);
}

void FrameLayer::runAnimation(bool open) {
    blockInput(0);
    yesButton->setTouchEnabled(open);
    noButton->setTouchEnabled(open);
    const auto leave = [this] {
        AdManager::getInstance()->showPanelView();
        removeFromParent();
    };
    frameNode->run(open ? fadeIn(0) : sequence({fadeOut(0), call(leave)}));
}
