// A close-up of the left wall.
#pragma once

#include "Room/ObjectLayer.h"

class PostView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "PostView.csb";

    static PostView* create() { return make<PostView>(); }
    bool init() override { return initCloseUp(LAYER_NAME); }
};
