// The play screen: the stack of views, with the item bar above it and the buttons below.
#pragma once

#include "Scene/Scene.h"

class BonusListLayer;
class ItemListLayer;
class ObjectLayer;

class GameScene : public Quorin::Scene {
public:
    static GameScene* create() { return make<GameScene>(); }
    /// The current scene if it is a play screen, else null.
    static GameScene* running();

    GameScene();
    ~GameScene() override;
    bool init() override;
    void update(float dt) override { playTime += dt; }

    void addObjectLayer(ObjectLayer* view);
    /// Closes the top view, after the one below has been refreshed. The room stays.
    void removeObjectLayer();
    /// Refreshes the views that can be seen.
    void loadObjectLayers();
    /// The room first, and the top view last.
    std::vector<Ref<ObjectLayer>> getObjectLayers() const;

    ItemListLayer* getItemListLayer() const { return itemListLayer; }
    BonusListLayer* getBonusListLayer() const { return bonusListLayer; }

    /// The arrows for the room, and the back button for a close-up.
    void setBtnVisble(ObjectLayer* top);
    /// False takes the back button and the item bar out of reach.
    void setTouchBlockEnabled(bool enabled);
    void hiddenButtons() { setBarsVisible(false); }
    void showButtons() { setBarsVisible(true); }
    /// Puts the header and the footer in place, and shows them once the tutorial has been seen.
    void setVisibleAds();
    /// Puts the header and the footer in place, with or without their banner areas.
    void setVisibleAds(bool headerArea, bool footerArea);

    /// Stores the play time and the touch count.
    void save();

    void touch(Vec2 location) override;
    void touchMoved(Vec2 location) override;
    void touchEnded(Vec2 location) override;
    void touchCancelled(Vec2) override { touchBeganPos = {}; }

private:
    void setupButtons();
    /// Clicks after the callback.
    static void setWidgetEvent(Button* button, std::function<void()> callback);
    void setTouchEvent();
    /// Once the fade is over: the bars, the music and, on the first visit, the tutorial.
    void start();
    void setBarsVisible(bool visible);
    ObjectLayer* topView() const;

    Vec2 touchBeganPos;
    Node *header = nullptr, *footer = nullptr, *viewLayer = nullptr;
    Button *backButton = nullptr, *leftButton = nullptr, *rightButton = nullptr;
    Widget* touchBlocker = nullptr;
    ItemListLayer* itemListLayer = nullptr;
    BonusListLayer* bonusListLayer = nullptr;
    std::vector<Ref<ObjectLayer>> objectLayers;
    /// Seconds. A float would stop counting frames accurately within the first hours.
    double playTime = 0;
    int touchCount = 0;
};
