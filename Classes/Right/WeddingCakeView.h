// The wedding cake and the bomb beside it.
#pragma once

#include "Room/ObjectLayer.h"

class WeddingCakeView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "WeddingCakeView.csb";

    static WeddingCakeView* create() { return make<WeddingCakeView>(); }
    bool init() override;
    void loadLayer() override;

    /// For the room's wall and the view through the door at the end: the cake is cracked open once the balloon is
    /// shot, and the hunt's box stands in it once that balloon is shot too.
    static void showFromAfar(Node* blast, Node* box);
};
