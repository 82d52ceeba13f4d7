/*
 * Takes a mini-game from its title to the moment of play. `initGame` must come first, as it loads
 * the layout and stores the opening that the later steps read. The start button fades the title
 * and brings up the first page, taps on the black cover turn the pages, and after the last one the
 * same cover darkens the screen while the game's own `setup` runs. `leave` hands control back to
 * the scene.
 */
#include "Phone/MiniGame.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Room/Staging.h"
#include "Scene/GameScene.h"

namespace {

constexpr float FADE_SECONDS = 1;
constexpr int BLACKOUT_Z_ORDER = 100;
/// The picture behind the title.
constexpr auto COVER = "cover";

}  // namespace

bool MiniGame::initGame(const std::string& layerName, Opening gameOpening) {
    if (!BaseLayer::init(Color::WHITE)) return false;
    opening = std::move(gameOpening);
    SoundManager::getInstance()->changeBackGroundMusic(opening.music, SoundManager::BGM_MINI_GAME_VOLUME);
    // Without gravity, bodies move only as actions or contacts make them.
    SceneManager::getInstance()->setGravity({0, 0}, 1);
    addChild(layout = loadLayout(layerName));
    if (currentLanguage() != Language::Japanese) localize();
    setupButtons();
    return true;
}

void MiniGame::localize() {
    widget(ObjectName::TITLE)->setTexture(opening.englishTitle);
    for (size_t index = 0; index < opening.pages.size(); ++index) {
        const auto [english, korean] = opening.pages[index];
        Label* label = page(index)->child<Label>(ObjectName::LABEL);
        label->setString(currentLanguage() == Language::Korean ? korean : english);
        label->setScale(0.9f);
    }
}

void MiniGame::setupButtons() {
    setWidgetEvent(widget(ObjectName::START), [this] { startAnimation(); });
    setWidgetEvent(widget(ObjectName::BLACK), [this] { tutorial(); });
}

void MiniGame::startAnimation() {
    // A second tap would start the whole opening again.
    widget(ObjectName::START)->setTouchEnabled(false);
    widget(ObjectName::SCORE)->setVisible(false);
    // Covers the wait and the fade of the first page: 0.6 + 1 seconds in the balloon game, 1 + 1
    // in the tile game.
    ignoreInput(2);
    playEffect(Sound::GAME_PUSH, 0.7f);
    widget(ObjectName::TITLE)->run(fadeOut(FADE_SECONDS));
    widget(ObjectName::START)->run(fadeOut(FADE_SECONDS));
    run(after(opening.firstPageDelay, [this] {
        widget(ObjectName::BLACK)->setTouchEnabled(true);
        widget(ObjectName::TITLE)->setVisible(false);
        page(0)->run(fadeIn(FADE_SECONDS));
        widget(ObjectName::FRAME)->run(fadeIn(FADE_SECONDS));
    }));
}

void MiniGame::tutorial() {
    Widget* shown = page(tutorialPage);
    // A page that is still fading in or out ignores the tap. Without this, quick taps would queue
    // several fades, and each would advance `tutorialPage`.
    if (shown->getOpacity() != 255 || shown->getRunningActionCount() > 0) return;
    shown->run(sequence({fadeOut(FADE_SECONDS), call([this] { showNextPage(); })}));
}

void MiniGame::showNextPage() {
    // With three pages the index goes 0, 1, 2, and the step to 3 ends the rules. No page is looked
    // up with that index, since the cover stops taking touches.
    if (++tutorialPage == opening.pages.size()) return finishTutorial();
    page(tutorialPage)->run(sequence({delay(0.5f), fadeIn(FADE_SECONDS)}));
}

void MiniGame::finishTutorial() {
    run(fadeOut(0.5f));
    widget(COVER)->setVisible(false);
    widget(ObjectName::FRAME)->run(fadeOut(FADE_SECONDS));
    ignoreInput(opening.blockSeconds);

    Widget* black = widget(ObjectName::BLACK);
    black->setTouchEnabled(false);
    // The cover moves in front of the game so that it can hide the change.
    black->setLocalZOrder(BLACKOUT_Z_ORDER);
    // The screen is fully dark from 1 to 1.5 seconds, and `setupDelay`, at 1 or 1.2, falls within
    // that time.
    black->run(sequence({fadeIn(FADE_SECONDS), delay(0.5f), fadeOut(FADE_SECONDS)}));
    run(after(opening.setupDelay, [this] { setup(); }));
}

Widget* MiniGame::page(size_t index) const { return widget(ObjectName::TUTORIAL_ + std::to_string(index + 1)); }

void MiniGame::leave(float blockSeconds) {
    blockInput(blockSeconds);
    GameManager::getInstance()->endIgnoringInteractionEvents();
    if (GameScene* scene = GameScene::running()) scene->removeObjectLayer();
}
