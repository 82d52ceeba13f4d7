/*
 * Leads the player through the pages one at a time. A tap calls turnPage(), which fades the
 * current page out, and showNextPage() then moves the index on and fades in the next page or,
 * after the last, calls finish(). The skip button goes to finish() directly. A flag in GameManager
 * is set for the lifetime of the layer, and the destructor brings back the banners.
 */
#include "Scene/TutorialLayer.h"

#include "Constants/Constants.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "NativeLauncher.h"
#include "Room/Staging.h"
#include "Room/Story.h"
#include "Scene/GameScene.h"

namespace {

namespace Names = Constants::TutorialLayer;

struct Page {
    const char *node, *english, *korean;
};

// The order here is the order of showing, and localize() relies on `pages` having the same
// indices.
constexpr Page PAGES[] = {
    {Names::TAP, TutorialLayer::EN_SINGLE_TOUCH_ICON, "tutorial_kor_1.png"},
    {Names::PRESS_HOLD, TutorialLayer::EN_DOUBLE_TOUCH_ICON, "tutorial_kor_2.png"},
    {Names::SWIPE, TutorialLayer::EN_LONG_TOUCH_ICON, "tutorial_kor_3.png"},
    {Names::MUSIC, TutorialLayer::EN_MUSIC_ICON, "tutorial_kor_4.png"},
    {Names::MEMO, TutorialLayer::EN_MEMO_ICON, "tutorial_kor_5.png"},
    {Names::HINT, TutorialLayer::EN_HINT_ICON, "tutorial_kor_6.png"},
};

constexpr uint8_t DIMMED = 204;
constexpr float FADE_SECONDS = 1, PAUSE_SECONDS = 0.5f, LEAVE_SECONDS = 0.5f;

}  // namespace

TutorialLayer::TutorialLayer() { GameManager::getInstance()->setTutorialFlg(true); }

TutorialLayer::~TutorialLayer() {
    GameManager::getInstance()->setTutorialFlg(false);
    NativeLauncher::showHeaderBanner();
    NativeLauncher::showFooterBanner();
    if (GameScene* scene = GameScene::running()) scene->setVisibleAds();
}

bool TutorialLayer::init() {
    if (!BaseLayer::init()) return false;
    Node* layout = loadLayout(Names::NAME);
    addChild(layout);
    setContentSize(layout->getContentSize());
    // Recorded on opening, so a tutorial left halfway also counts as shown.
    complete(ConditionType::TutorialShown);

    for (const Page& page : PAGES) pages.push_back(layout->child<Widget>(page.node));
    if (currentLanguage() != Language::Japanese) localize();
    touchPanel = layout->child<Widget>("touch");
    skipButton = layout->child<Button>("skip");

    // The room darkens, then comes the first page, and then the way out.
    run(easeInOut(fadeTo(FADE_SECONDS, DIMMED)));
    // The room darkens during the first second, the page appears during the second, and the skip
    // button during the third.
    pages.front()->run(easeInOut(sequence({delay(FADE_SECONDS), fadeIn(FADE_SECONDS)})));
    skipButton->setOpacity(0);
    skipButton->run(sequence({delay(2 * FADE_SECONDS), fadeIn(FADE_SECONDS)}));

    setWidgetEvent(touchPanel, [this] { turnPage(); });
    setWidgetEvent(skipButton, [this] {
        // Blocks input for as long as the layer fades, so finish() is not started again by another
        // tap.
        blockInput(LEAVE_SECONDS);
        finish();
    });
    return true;
}

void TutorialLayer::localize() {
    const bool korean = currentLanguage() == Language::Korean;
    for (size_t i = 0; i < pages.size(); ++i) {
        // Every language other than Japanese and Korean gets the English page, with the content
        // rectangle of the page it replaces.
        pages[i]->setTexture(korean ? PAGES[i].korean : PAGES[i].english, pages[i]->getContentRect());
    }
}

void TutorialLayer::turnPage() {
    // A tap counts only on a fully visible page. The index check comes first, since after the last
    // page the index lies past the end.
    if (pageIndex == pages.size() || pages[pageIndex]->getOpacity() != 255) return;
    // The page is still at 255 until its fade moves, so the opacity check alone would let a quick
    // second tap through.
    touchPanel->setTouchEnabled(false);
    pages[pageIndex]->run(easeInOut(sequence({fadeOut(FADE_SECONDS), call([this] { showNextPage(); })})));
}

void TutorialLayer::showNextPage() {
    touchPanel->setTouchEnabled(true);
    if (++pageIndex == pages.size()) return finish();
    pages[pageIndex]->run(sequence({delay(PAUSE_SECONDS), fadeIn(FADE_SECONDS)}));
}

void TutorialLayer::finish() {
    const auto leave = [this] {
        // The removal may destroy the layer, so the line after it uses only the manager.
        removeFromParent();
        MemoManager::getInstance()->enabled = true;
    };
    run(sequence({fadeOut(LEAVE_SECONDS), call(leave)}));
}
