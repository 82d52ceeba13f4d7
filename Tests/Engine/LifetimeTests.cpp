/*
 * Checks how long nodes, their actions, updates and callbacks live, from a single frame to a
 * restart of the whole engine. A WeakRef watches a node without keeping it, and a Ref keeps it.
 * The tests move time on with host->frame() and host->wait(), and callbacks leave their traces in
 * the shared notes.
 */
#include "Stage.h"

namespace engine {
namespace {

using Lifetime = Stage;

// Hands update() on to onUpdate, which must be set before the first update comes, since calling an
// empty std::function throws.
class Ticker : public Node {
public:
    std::function<void(float)> onUpdate;
    void update(float dt) override { onUpdate(dt); }
};

TEST_F(Lifetime, ANodeGoesWithTheFrameUnlessSomethingKeepsIt) {
    const WeakRef<Node> loose = Node::create(), child = add();
    Ref<Node> kept = Node::create();
    const WeakRef<Node> watched = kept.get();
    kept->run(delay(1));
    host->frame();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(child);
    EXPECT_TRUE(watched);

    kept = nullptr;
    EXPECT_FALSE(watched) << "an action does not keep its node";
}

TEST_F(Lifetime, ACallbackMayRemoveItsViewAndGoOnUsingIt) {
    using Callback = std::function<void()>;
    const std::function<void(Node*, Callback)> ways[] = {
        [](Node* view, Callback callback) { add({}, view)->run(after(0, callback)); },
        [](Node* view, Callback callback) {
            Ticker* ticker = add<Ticker>({}, view);
            ticker->onUpdate = [callback](float) { callback(); };
            ticker->scheduleUpdate();
        },
        [](Node* view, Callback callback) {
            Button* button = add<Button>({0, 0, 9, 9}, view);
            button->setTouchEnabled(true);
            button->onTap(callback);
        },
    };
    for (const auto& arrange : ways) {
        const WeakRef<Node> view = add();
        // The captured string is too long to be stored inside the string object, so reading it
        // after the callback had been freed would touch released memory. The view has one child,
        // hence a single x.
        arrange(view, [this, view, captured = std::string(100, 'x')] {
            view->removeFromParent();
            ASSERT_TRUE(view);
            note(captured.substr(0, view->getChildren().size()))();
        });
        // The tap sets off the button, and the waiting sets off the other two. A single x also
        // shows that the ticker, though due in each frame, ran only once.
        host->tap({5, 5});
        host->wait(0.1f);
        EXPECT_EQ(takeNotes(), "x");
        EXPECT_FALSE(view);
    }
}

TEST_F(Lifetime, AnActionWaitsForItsNodeToEnterTheSceneAndRunsWhileHidden) {
    const Ref<Node> node = Node::create();
    node->setVisible(false);
    node->run(after(1, note("done")));
    host->wait(5);
    EXPECT_EQ(node->getRunningActionCount(), 1);

    scene()->addChild(node);
    host->wait(1 - FRAME);
    EXPECT_EQ(notes, "");
    host->frame();
    EXPECT_EQ(notes, "done");
    EXPECT_EQ(node->getRunningActionCount(), 0);
}

TEST_F(Lifetime, RemovingANodeCancelsItsWholeSubtreeEvenWithinTheFrame) {
    const Ref<Node> view = add();
    Ticker* grandchild = add<Ticker>({}, add({}, view));
    // Takes view out in the very frame in which the grandchild's action and update are due; adding
    // it again below must revive neither.
    scene()->run(call([&] { view->removeFromParent(); }));
    grandchild->run(call(note("action")));
    grandchild->onUpdate = [this](float) { note("update")(); };
    grandchild->scheduleUpdate();
    host->frame();

    scene()->addChild(view);
    host->wait(1);
    EXPECT_EQ(notes, "");
}

TEST_F(Lifetime, UpdatesComeEveryFrameOrAtTheirIntervalWithTheTimeSinceTheLast) {
    std::vector<float> times;
    Ticker* ticker = add<Ticker>();
    ticker->onUpdate = [&](float dt) { times.push_back(dt); };
    ticker->scheduleUpdate();
    host->wait(2 * FRAME);
    // Replaces the update in each frame. The 1.2 seconds hold two intervals of 0.5, and the
    // remaining 0.2 is never delivered.
    ticker->scheduleUpdate(0.5f);
    host->wait(1.2f);
    ticker->unscheduleUpdate();
    host->wait(1);
    EXPECT_THAT(times, testing::ElementsAre(FRAME, FRAME, 0.5f, 0.5f));
}

TEST_F(Lifetime, AMissingChildIsReportedByPathAndStoodInFor) {
    Node* layout = add();
    layout->setName("Oven.csb");
    Node* front = add({}, layout);
    front->setName("front");

    Button* standIn = front->child<Button>("door");
    layout->child<Label>("front");
    EXPECT_THAT(log.take(),
                testing::ElementsAre("missing node Oven.csb/front/door", "wrong kind of node Oven.csb/front"));
    host->frame();
    EXPECT_FALSE(standIn->isRunning()) << "and it is still alive";
}

TEST_F(Lifetime, ARestartFreesEverythingAndMakesFreshInstances) {
    struct Counter : Node {
        int count = 0;
    };
    ++director().instance<Counter>()->count;
    host->frame();
    EXPECT_EQ(director().instance<Counter>()->count, 1);

    const WeakRef<Node> selfHolding = add();
    // The action holds a Ref to the node that runs it, a cycle that would keep both alive. Tearing
    // down the engine must break it, even in the middle of a fade.
    selfHolding->run(after(9, [self = Ref<Node>(selfHolding)] {}));
    director().fadeToScene(Scene::create(), 2, Color::WHITE);
    Ref<Node> straggler = add();
    host.reset();
    EXPECT_FALSE(selfHolding);
    // This node outlives the host and is released only after it has gone.
    straggler = nullptr;

    start(Language::English);
    EXPECT_EQ(director().instance<Counter>()->count, 0);
}

}  // namespace
}  // namespace engine
