/*
 * Checks what keeps a tap from reaching a button: a layer above it, the global touch lock, and the
 * blocks of the game manager. A plain button is put high in the current scene, and buttonReacts()
 * taps it and tells whether its callback ran.
 */
#include "Manager/Launched.h"

namespace {

class InputBlocking : public Launched {
protected:
    static constexpr Vec2 SPOT{50, 50};
    static constexpr int ABOVE_THE_SCENE = 500;

    InputBlocking() {
        // Lets the launch run on first, because the button is added to whatever scene is current
        // at that moment.
        host->wait(3);
        addButton();
    }
    void addButton() {
        Widget* button = make<Widget>();
        button->setContentSize({100, 100});
        button->setTouchEnabled(true);
        BaseLayer::setWidgetEvent(button, [this] { tapped = true; });
        scenes()->currentScene->addChild(button, ABOVE_THE_SCENE);
    }
    bool buttonReacts() {
        host->tap(SPOT);
        // Reading the flag also clears it, so an earlier tap cannot answer for a later one.
        return std::exchange(tapped, false);
    }
    static GameManager* manager() { return GameManager::getInstance(); }

    bool tapped = false;
};

TEST_F(InputBlocking, ALayerCoversItsBoxInItsParentEvenWhenHidden) {
    Node* raised = Node::create();
    // On screen the layer now starts at 200, above the tap at 50. It blocks all the same, because
    // its box is compared in its parent's coordinates, where it starts at 0.
    raised->setPositionY(200);
    BaseLayer* layer = BaseLayer::create();
    layer->setVisible(false);
    raised->addChild(layer);
    scenes()->currentScene->addChild(raised, ABOVE_THE_SCENE);
    EXPECT_FALSE(buttonReacts());

    layer->setSwallowTouches(false);
    EXPECT_TRUE(buttonReacts());
    layer->setSwallowTouches(true);
    // The left edge moves to 51, just past the tap at 50.
    layer->setPositionX(SPOT.x + 1);
    EXPECT_TRUE(buttonReacts());
}

TEST_F(InputBlocking, TheTouchLockCountsWhenTheFingerLifts) {
    host->down(SPOT);
    // Locked between down and up: the press began freely, yet it must not count.
    GameManager::isTouch = true;
    host->up(SPOT);
    EXPECT_FALSE(tapped);
    GameManager::isTouch = false;
    EXPECT_TRUE(buttonReacts());
}

TEST_F(InputBlocking, TheFirstEndLiftsTheSharedBlockButNoOther) {
    manager()->beginIgnoringInteractionEvents();
    // The two calls share one block without counting: the end of the timed one after half a second
    // also lifts the open-ended one.
    manager()->beginIgnoringInteractionEvents(0.5f);
    EXPECT_FALSE(buttonReacts());
    host->wait(0.5f);
    EXPECT_TRUE(buttonReacts());

    // This layer is separate, so the end after 0.5 seconds leaves it standing until its own 1.5
    // are over.
    manager()->createTouchBlockLayer(1.5f);
    manager()->beginIgnoringInteractionEvents(0.5f);
    host->wait(1.4f);
    EXPECT_FALSE(buttonReacts());
    host->wait(0.1f);
    EXPECT_TRUE(buttonReacts());
}

TEST_F(InputBlocking, ABlockGoesWithItsScene) {
    manager()->beginIgnoringInteractionEvents();
    scenes()->sceneWithFade(SceneType::Title);
    host->wait(5);
    // The first button went with the old scene.
    addButton();
    EXPECT_TRUE(buttonReacts());
    // Blocking must also work anew, with nothing left over from the block that vanished with its
    // scene.
    manager()->beginIgnoringInteractionEvents();
    EXPECT_FALSE(buttonReacts());
}

TEST_F(InputBlocking, AnOverlayCountsAsOpenUntilTheLastOfItsKindHasGone) {
    manager()->setItemViewLayerFlg(true);
    manager()->setItemViewLayerFlg(true);
    manager()->setItemViewLayerFlg(false);
    EXPECT_TRUE(manager()->isItemViewLayer());
    manager()->setItemViewLayerFlg(false);
    EXPECT_FALSE(manager()->isItemViewLayer());
}

}  // namespace
