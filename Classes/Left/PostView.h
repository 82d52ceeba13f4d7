// The corner with the post box, the window, the seesaw, the tea table and the spilt candies.
#pragma once

#include "Room/ObjectLayer.h"

class PostView : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "PostView.csb";

    static PostView* create() { return make<PostView>(); }
    bool init() override;
    void loadLayer() override;
    using ObjectLayer::close;

private:
    void lookIntoPostBox();
    void loadPostBox();
    void loadSeesaw();
    void loadWindow();
    void openWindow();
    void close() { run(after(1, closeTopView)); }
};
