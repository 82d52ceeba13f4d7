/*
 * Puts a hint on a card and marks it as open for as long as the card exists. init() counts the
 * request, fills in the text and logs the hint if it is too wide. The constructor and destructor
 * frame all this by setting and clearing the shared flag and by hiding the native movie and
 * bringing the panel back.
 */
#include "Scene/HintViewLayer.h"

#include "Constants/Constants.h"
#include "Manager/AdManager.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Room/Staging.h"
#include "Scene/GameScene.h"

namespace {

namespace Names = Constants::HintViewLayer;

constexpr float TEXT_SCALE = 0.98f;
constexpr float CARD_WIDTH = 620;
/// Often enough to catch the eye below the dump of the table.
constexpr int OVERFLOW_LOG_LINES = 5;

/// Three English hints are worded here and not in the table.
std::string textOf(const Hint& hint) {
    // Japanese and Korean take the table's text as it is. The wordings below serve each remaining
    // language, not just English.
    if (currentLanguage() == Language::Japanese || currentLanguage() == Language::Korean) return hint.getDisplayText();
    switch (hint.getHintId()) {
        case 3019:
            return "There is the red and white button at the post.\n\n"
                   "Compare with number of wheel behind the white bear,\n\nwhips and strawberries on cake!";
        case 3048:
            return "The outlet button is changed to the S, M, and L.\n\nCompare with the size of drink over the table!";
        case 3050: return "When put a plug into the outlet,\n\nthe chocolate came out.\n\nCheck it!";
        default: return hint.getDisplayText();
    }
}

}  // namespace

HintViewLayer::HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(true);
    AdManager::getInstance()->hideNativeMovie();
}

// Undoing the constructor's work here covers each way the card can go, not just close().
HintViewLayer::~HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(false);
    AdManager::getInstance()->showPanelView();
}

bool HintViewLayer::init(Hint* hint) {
    if (!BaseLayer::init()) return false;
    DataManager* data = DataManager::getInstance();
    // There is no check for repeats, so opening the same hint twice counts twice.
    data->saveHintCount(data->getHintCount() + 1);
    SoundManager::getInstance()->resumptionMusci();

    layout = loadLayout(Names::NAME);
    setupBanner();
    addChild(layout);
    setContentSize(layout->getContentSize());

    Node* card = layout->child(Names::TEXTURE);
    auto* text = card->child<Label>(Names::TEXT);
    text->setString(textOf(*hint));
    text->setScale(TEXT_SCALE);
    CsvManager::getInstance()->getCsvData(CsvConstants::FileName::HINT)->output();

    run(after(1, [] { AdManager::getInstance()->hideNativeMovie(); }));
    setWidgetEvent(card->child<Button>(Names::CLOSE), [this] { close(); });

    // A text exactly 620 wide already counts as too wide. This only logs; the text is not changed.
    if (text->getContentSize().width >= CARD_WIDTH) {
        for (int line = 0; line < OVERFLOW_LOG_LINES; ++line) Log::debug("はみだし%d", hint->getHintId());
    }
    return true;
}

void HintViewLayer::setupBanner() {
    layout->child("banner")->setVisible(false);
    if (GameScene* scene = GameScene::running()) scene->setVisibleAds(false, false);
}

void HintViewLayer::close() {
    // The card may be destroyed by this call, so nothing after it uses a member.
    removeFromParent();
    playEffect(Sound::NO_BTN, 0.5f);
}
