/*
 * Derives the scene from two used items on each load: the glue mends the heart, ends its close-up,
 * stops the first leak and sets a light blinking.
 */
#include "Left/Flamingo.h"

#include "Left/BrokenHeart.h"
#include "Left/Pipe.h"

bool Flamingo::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<Pipe>(widget(ObjectName::LEVER));
    leadsTo<BrokenHeart>(widget(ObjectName::HEART));
    return show();
}

void Flamingo::loadLayer() {
    const bool mended = isUsed(ItemType::Glue);
    setDrawn(widget(ObjectName::HEART), mended);
    widget(ObjectName::HEART)->setTouchEnabled(!mended);

    // The pipe's two leaks.
    widget(1)->setVisible(!mended);
    // Depends on the ordinary flower, not the hunt's.
    widget(2)->setVisible(!isUsed(ItemType::Flower));

    widget(ObjectName::OBJ)->setVisible(mended);
    if (mended) blink(widget(ObjectName::OBJ), 0.5f);
}
