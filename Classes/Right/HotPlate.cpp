/*
 * Turns the dough into a key in a timed scene, after which the key can be collected. `init` sets
 * the picture from the items; `cook` changes the open view by hand, since no `loadLayer` here
 * would refresh it.
 */
#include "Right/HotPlate.h"

#include "Constants/MessageConstants.h"

namespace {

constexpr Color BAKED{216, 169, 74};
constexpr float LID_SHUTS_SECONDS = 2, COOKING_SECONDS = 3;

/// The key as the views further away draw it.
constexpr auto KEY = "key";

}  // namespace

void HotPlate::showFromAfar(Node* holder) {
    holder->child(ObjectName::WISH)->setVisible(!isUsed(ItemType::Dough));
    holder->child(KEY)->setVisible(holdsKey());
}

bool HotPlate::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    Widget* key = widget(ObjectName::ITEM);
    Node* steam = widget<Node>(ObjectName::PARTICLE);
    setItemEvent(ItemType::Key, key, ItemType::None, [steam] { steam->setVisible(false); });
    key->setVisible(holdsKey());
    steam->setVisible(holdsKey());
    widget(ObjectName::WISH)->setVisible(!isUsed(ItemType::Dough));
    onItemUsed(front(), ItemType::Dough, [this] { cook(); });
    return show();
}

void HotPlate::cook() {
    // From here on `holdsKey` is true, so a view opened later starts with the finished key.
    spend(ItemType::Dough);
    widget(ObjectName::WISH)->setVisible(false);
    holdInput(COOKING_SECONDS);
    Widget* key = widget(ObjectName::ITEM);
    // Untinted until baked. The key fades in during the first second, is covered by the lid at 2,
    // and gets its colour just before the lid rises at 3.
    key->setColor(Color::WHITE);
    reveal(key, 1);

    run(after(LID_SHUTS_SECONDS, [this] { showLid(false); }));
    run(after(COOKING_SECONDS, [this, key] {
        key->setColor(BAKED);
        widget<Node>(ObjectName::PARTICLE)->setVisible(true);
        showLid(true);
    }));
}

void HotPlate::showLid(bool raised) {
    widget(ObjectName::ITEM)->setVisible(raised);
    widget(ObjectName::OPEN)->setVisible(raised);
    playEffect(raised ? Sound::DOOR_OPEN_LIGHT : Sound::DOOR_CLOSE_LIGHT);
}

const char* HotPlate::fullBarMessage() const {
    namespace Message = MessageConstants::FrameLayer;
    return currentLanguage() == Language::Japanese ? Message::ITEM_MAX : Message::EN_ITEM_MAX;
}
