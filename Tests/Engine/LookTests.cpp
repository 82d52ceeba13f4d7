/*
 * Checks what is finally painted: tint and opacity passed down the tree, drawing order, clipping,
 * pictures and the fade between scenes. Tests build a few patches or images, then read a pixel
 * with seenAt() or compare whole frames from paint(). Where patches share the same square, the
 * colour seen tells which one is on top.
 */
#include "Stage.h"

namespace engine {
namespace {

class Look : public Stage {
protected:
    static ColorLayer* patch(Color color, Node* parent = scene(), Rect box = {0, 0, 100, 100}) {
        ColorLayer* layer = add<ColorLayer>(box, parent);
        layer->setColor(color);
        return layer;
    }
};

TEST_F(Look, NodesPassOpacityAndTintDownButColourLayersDoNot) {
    Node* group = add<ImageView>();
    group->setOpacity(102);
    group->setColor({255, 51, 255});
    ColorLayer* layer = patch(BLUE, group);
    layer->setOpacity(0);
    const Node* leaf = patch({100, 100, 100}, layer);

    const Frame frame = director().paint();
    ASSERT_EQ(frame.size(), 1u);
    // The group's 51 and 102 reach the leaf through the layer: 100 * 51 / 255 = 20, and 255
    // becomes 102. The layer's own blue and its opacity of 0 do not, or the leaf would be
    // invisible.
    EXPECT_EQ(frame[0].color, Color(100, 20, 100, 102));
    EXPECT_EQ(leaf->getOpacity(), 255);
    EXPECT_EQ(leaf->getColor(), Color(100, 100, 100));
}

TEST_F(Look, GlobalOrderComesBeforeLocalOrderAndThatBeforeTheOrderAdded) {
    // red has a parent of its own, so its local order of 2 counts for nothing against green and
    // blue; only the global order lifts it above them.
    Node* red = patch(Color::RED, add());
    Node* green = patch(GREEN);
    Node* blue = patch(BLUE);
    EXPECT_EQ(seenAt({50, 50}), BLUE);
    green->setLocalZOrder(1);
    red->setLocalZOrder(2);
    EXPECT_EQ(seenAt({50, 50}), GREEN);
    blue->setLocalZOrder(1);
    EXPECT_EQ(seenAt({50, 50}), BLUE);
    red->setGlobalZOrder(1);
    EXPECT_EQ(seenAt({50, 50}), Color::RED);
    red->getParent()->setVisible(false);
    EXPECT_EQ(seenAt({50, 50}), BLUE);
}

TEST_F(Look, AClippingNodeAndALoadingBarShowOnlyTheirPart) {
    Node* window = add({100, 100, 50, 50});
    window->setClipsChildren(true);
    patch(GREEN, window);
    // The patch is 100 wide, but the window ends at x 150.
    EXPECT_EQ(seenAt({149, 120}), GREEN);
    EXPECT_EQ(seenAt({150, 120}), Color::BLACK);

    addPicture("bar.png", 200, 10, BLUE);
    LoadingBar* bar = add<LoadingBar>();
    bar->setTexture("bar.png");
    // A quarter of 200 pixels fills x 0 to 49.
    bar->setPercent(25);
    EXPECT_EQ(seenAt({49, 5}), BLUE);
    EXPECT_EQ(seenAt({50, 5}), Color::BLACK);
}

TEST_F(Look, AnImageShowsAnotherPictureInTheMiddleOfItsBoxAndReportsItsName) {
    addPicture("large.png", 100, 100, GREEN);
    addPicture("small.png", 20, 20, BLUE);
    ImageView* image = ImageView::create("large.png");
    image->setPosition({200, 200});
    scene()->addChild(image);
    EXPECT_EQ(seenAt({151, 151}), GREEN);

    image->setTexture("small.png");
    EXPECT_EQ(image->getTextureName(), "small.png");
    EXPECT_EQ(image->getScreenBox(), Rect(150, 150, 100, 100));
    // The box keeps its 100 by 100, and the 20 by 20 picture covers 190 to 210 in its middle.
    EXPECT_EQ(seenAt({191, 191}), BLUE);
    EXPECT_EQ(seenAt({151, 151}), Color::BLACK);
}

TEST_F(Look, AFrameEqualsTheLastUntilSomethingChanges) {
    Label* label = Label::create("one", 30);
    scene()->addChild(label);
    const Frame first = director().paint();
    label->setString("one");
    host->frame();
    EXPECT_EQ(director().paint(), first);
    label->setString("two");
    EXPECT_NE(director().paint(), first);
}

TEST_F(Look, AFadeGoesThroughItsColourWhileBothScenesRun) {
    const WeakRef<Scene> old = scene();
    patch(Color::RED);
    // The second note would come at 2.1 seconds, after the old scene has gone with the end of the
    // fade at 2.
    old->run(sequence({after(1.9f, note("old")), after(0.2f, note("too late"))}));
    Scene* next = Scene::create();
    patch(BLUE, next);
    next->run(after(0.1f, note("new")));

    director().fadeToScene(next, 2, GREEN);
    EXPECT_EQ(scene(), next);
    EXPECT_EQ(seenAt({50, 50}), Color::RED);
    host->wait(1);
    EXPECT_EQ(seenAt({50, 50}), GREEN);
    director().fadeToScene(Scene::create(), 2, Color::WHITE);
    host->wait(1);
    EXPECT_EQ(seenAt({50, 50}), BLUE) << "a second request during the fade is ignored";
    EXPECT_FALSE(old);
    host->wait(1);
    EXPECT_EQ(notes, "new old");
}

}  // namespace
}  // namespace engine
