// The menu of the play screen: the hint, the memo pad, the settings, the ways out of the game and links to the web.
#pragma once

#include "Common/BaseLayer.h"

/// What it opens lies over it, and leaves it open on closing.
class MenuLayer : public BaseLayer {
public:
    static constexpr int TAG = 100;

    static MenuLayer* create() { return make<MenuLayer>(); }
    MenuLayer();
    ~MenuLayer() override;
    bool init() override;

    void close() { removeFromParent(); }

private:
    void setupButtons();
    /// The global touch lock plays no part.
    void setWidgetEvent(const char* button, std::function<void()> callback);

    Node* root = nullptr;
};
