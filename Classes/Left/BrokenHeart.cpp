/*
 * The glue fades the mended heart in for one second and close() waits another half, so the 1.7
 * seconds of held input outlast both.
 */
#include "Left/BrokenHeart.h"

bool BrokenHeart::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    onItemUsed(front(), ItemType::Glue, [this] {
        spend(ItemType::Glue);
        playEffect(Sound::GREATE);
        holdInput(1.7f);
        widget(ObjectName::OBJ)->run(sequence({fadeIn(1), call([this] { close(); })}));
    });
    return show();
}
