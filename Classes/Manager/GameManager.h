// Keeps the player's taps out while something is moving, and knows which overlays are open.
#pragma once

#include "Common/BaseLayer.h"

class GameManager : public engine::Object {
public:
    /// While this is set, the buttons wired with `BaseLayer::setWidgetEvent` and those of the game scene do nothing.
    static inline bool isTouch = false;

    static GameManager* getInstance() { return director().instance<GameManager>(); }

    // There is one shared block, however often it is begun, and the first end lifts it.
    void beginIgnoringInteractionEvents();
    void beginIgnoringInteractionEvents(float seconds);
    void endIgnoringInteractionEvents();
    /// A block of its own, which nothing but time lifts.
    void createTouchBlockLayer(float seconds);

    /// Takes the game scene's bars away for a time.
    void hiddenButtons(float seconds);
    void setGameSceneTouchEnabled(bool enabled);
    void showTutorialLayer();

    // An overlay passes true when it is made and false when it goes. They are counted, because one may replace or
    // cover another of its kind.
    void setItemViewLayerFlg(bool open) { count(itemViews, open); }
    void setMenuLayerFlg(bool open) { count(menus, open); }
    void setTutorialFlg(bool open) { count(tutorials, open); }
    void setHintViewFlg(bool open) { count(hintViews, open); }
    bool isItemViewLayer() const { return itemViews > 0; }
    bool isMenuLayer() const { return menus > 0; }
    bool isTutorialLayer() const { return tutorials > 0; }
    bool isHintViewLayer() const { return hintViews > 0; }

private:
    static void count(int& overlays, bool open) { overlays = std::max(0, overlays + (open ? 1 : -1)); }

    int itemViews = 0, menus = 0, tutorials = 0, hintViews = 0;
    WeakRef<BaseLayer> blockLayer;
};
