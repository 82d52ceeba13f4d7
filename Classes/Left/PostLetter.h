// The letter in the post box. Its cover and pages give the order of the keys on the cotton-candy box.
#pragma once

#include "Room/ObjectLayer.h"

class PostLetter : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "PostLetter.csb";

    static PostLetter* create() { return make<PostLetter>(); }
    bool init() override;

private:
    void turnPage();

    /// 0 is the cover.
    int page = 0;
};
