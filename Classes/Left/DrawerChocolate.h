// The bar on the cabinet. Its chessmen are the clue to the centre drawer; nibbled, it spells the post box's word.
#pragma once

#include "Room/ObjectLayer.h"

class DrawerChocolate : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "DrawerChocolate.csb";

    static DrawerChocolate* create() { return make<DrawerChocolate>(); }
    bool init() override { return initCloseUp(LAYER_NAME) && show(); }
    void loadLayer() override { widget(ObjectName::OBJ)->setVisible(isBearHunt()); }
};
