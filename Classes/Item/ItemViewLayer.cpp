/*
 * Builds the pop-up for one item, and picks a class for its picture according to whether a tap can
 * change it. While the object lives, GameManager's flag is set and the advertising panels are
 * hidden; the constructor and destructor keep the two in step. Closing asks the picture what it
 * stands for by then, because it may have been combined or opened in the meantime.
 */
#include "Item/ItemViewLayer.h"

#include "Constants/Constants.h"
#include "Item/Bow.h"
#include "Item/Capsule.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Room/Staging.h"
#include "Room/Story.h"

namespace {

namespace Names = Constants::ItemViewLayer;

/// The zoom leaves the header free, so that another item can be selected and combined with the one it shows.
constexpr float HEADER_HEIGHT = 200;
/// How far above its own top edge a closing zoom flies.
constexpr float FLIGHT_HEIGHT = 170;

}  // namespace

ItemViewLayer::ItemViewLayer() {
    GameManager::getInstance()->setItemViewLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
}

ItemViewLayer::~ItemViewLayer() {
    GameManager::getInstance()->setItemViewLayerFlg(false);
    AdManager::getInstance()->showPanelView();
}

bool ItemViewLayer::initWithItemType(ItemType id) {
    if (!BaseLayer::init()) return false;
    itemType = id;
    blockInput(0.3f);
    // Shrinks the layer from the top: one 1136 high becomes 936 high. close() measures its flight
    // from this reduced height.
    setContentSize({getContentSize().width, getContentSize().height - HEADER_HEIGHT});

    Node* layout = loadLayout(Names::NAME);
    addChild(layout);
    layer = layout->child<Widget>(Names::LAYER);
    item = createItem(id);
    item->setPosition(layer->getContentRect().middle());
    // Below the close button, which overlaps its corner.
    layer->addChild(item, -1);
    setWidgetEvent(layer->child<Button>(Names::CLOSE), [this] { close(); });

    layer->setScale(0.8f);
    layer->setOpacity(0);
    // Pops from 0.8 to 1.05 and settles at 1 within 0.2 seconds.
    layer->run(spawn({fadeIn(0.1f), sequence({scaleTo(0.1f, 1.05f), scaleTo(0.1f, 1)})}));
    run(after(0.2f, [] { AdManager::getInstance()->hideAllPanelView(); }));
    return true;
}

// Items that neither Bow nor Capsule handles get a plain image, which has no item type of its own.
Widget* ItemViewLayer::createItem(ItemType id) {
    if (Bow::standsFor(id)) return Bow::createWithItemType(id);
    if (id == ItemType::Capsule) return Capsule::createWithItemType(id);
    return ImageView::create(ItemManager::getInstance()->getItemFileName(id));
}

void ItemViewLayer::close() {
    // Lasts as long as the flight, so that a second tap cannot start another close on a view about
    // to be removed.
    ignoreInput(CLOSING_SECONDS);
    ItemManager::getInstance()->loadTexture();

    // Null for a plain image, in which case the item that the zoom was opened with still holds.
    const auto* changeable = dynamic_cast<ItemLayer*>(item);
    const Vec2 slot = ItemManager::getInstance()->getItemPosition(changeable ? changeable->getItemType() : itemType);
    // Moving and shrinking run side by side for the same 0.2 seconds, and the view removes itself
    // only when the shrinking is done.
    layer->run(easeInOut(moveTo(CLOSING_SECONDS, {slot.x, getContentSize().height + FLIGHT_HEIGHT})));
    layer->run(sequence({easeInOut(scaleTo(CLOSING_SECONDS, 0)), call([this] { removeFromParent(); })}));
    if (isUsed(itemType)) spend(itemType);
}
