/*
 * Base for zoomed pictures that change when tapped: init routes taps to the virtual tapped(), and
 * subclasses answer with changeTexture or revealContents. itemType says what the picture stands
 * for and may run ahead of what is on screen during a fade.
 */
#include "Item/ItemLayer.h"

#include "Manager/GameManager.h"
#include "Room/Staging.h"
#include "Room/Story.h"

namespace {

constexpr float FADE_SECONDS = 0.5f;

}  // namespace

bool ItemLayer::init() {
    setTouchEnabled(true);
    onTap([this] { tapped(); });
    return true;
}

bool ItemLayer::initWithItemType(ItemType id) {
    itemType = id;
    return init() && initWithFile(ItemManager::getInstance()->getItemFileName(id));
}

void ItemLayer::setRootNode(Node* node) {
    node->setVisible(false);
    node->setPosition({});
    addChild(node);
    node->run(after(0.5f, [node] { node->setVisible(true); }));
}

// Takes one second, half for each fade. Input is released in the last step, after `done`, so the
// inventory is up to date before the player can act.
void ItemLayer::changeTexture(const std::string& fileName, std::function<void()> done) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    run(sequence({
        fadeOut(FADE_SECONDS),
        call([this, fileName] { setTexture(fileName); }),
        fadeIn(FADE_SECONDS),
        call([done] {
            done();
            playEffect(Sound::GREATE);
            GameManager::getInstance()->endIgnoringInteractionEvents();
        }),
    }));
}

void ItemLayer::revealContents(ItemType contents) {
    // The new identity applies at once, while the old one is kept for the trade after the fade.
    const ItemType shell = std::exchange(itemType, contents);
    changeTexture(ItemManager::getInstance()->getItemFileName(contents), [this, shell, contents] {
        trade(shell, contents);
        setTouchEnabled(false);
    });
}
