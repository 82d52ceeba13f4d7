/*
 * Runs small round bodies through the physics world of a headless scene and checks where they end
 * up and which contact callbacks run. The fixture switches gravity off and hands a beginning
 * contact, sorted into arrow and balloon, to onHit, which a test may replace; its answer decides
 * whether the two push each other. Callbacks append words to notes, so after the host has advanced
 * time a test can compare one string for the number and order of contacts, beside positions and
 * velocities.
 */
#include "Stage.h"

namespace engine {
namespace {

// The masks cross over: the arrow's category 1 is the balloon's mask and the balloon's 2 is the
// arrow's. An arrow therefore meets a balloon, while two balloons ignore each other, as 2 & 1 is
// 0.
constexpr PhysicsBody::Properties ARROW{
    .radius = 10, .restitution = 1, .category = 1, .collisionMask = 2, .contactMask = 2},
    BALLOON{.radius = 10, .restitution = 1, .category = 2, .collisionMask = 1, .contactMask = 1};

class Physics : public Stage {
protected:
    Physics() {
        world().setGravity({});
        world().onContactBegin = [this](PhysicsContact& contact) {
            const bool arrowFirst = contact.a.getCategory() == ARROW.category;
            return onHit(*(arrowFirst ? contact.a : contact.b).getNode(),
                         *(arrowFirst ? contact.b : contact.a).getNode());
        };
    }

    static PhysicsWorld& world() { return scene()->physics(); }
    static Node* ball(PhysicsBody::Properties properties, Vec2 position, Node* parent = scene()) {
        Node* node = add(Rect::at(position, {}), parent);
        node->setPhysicsBody(PhysicsBody::create(properties));
        return node;
    }

    // The world's callback looks this member up at the moment of contact, so a test may assign
    // another reaction after the constructor has wired the world. True accepts the contact.
    std::function<bool(Node& arrow, Node& balloon)> onHit = [this](Node&, Node&) {
        note("hit")();
        return true;
    };
};

TEST_F(Physics, BodiesFollowActionsAndMovingParentsAndMeetByTheirMasks) {
    onHit = [this](Node&, Node& balloon) {
        note("hit")();
        // The arrow covers 300 of its 600 points in the first second and the box rises 500 of its
        // 1000, so both paths cross at (300, 500). Contact begins when the centres are two radii
        // apart, hence the tolerance of 20. The other balloon at (300, 250) is passed on the way
        // without a note.
        EXPECT_NEAR((balloon.getScreenBox().origin() - Vec2{300, 500}).length(), 0, 20);
        return false;
    };
    Node* box = add();
    const Node* balloon = ball(BALLOON, {300, 0}, box);
    ball(BALLOON, {300, 250});
    Node* arrow = ball(ARROW, {0, 500});
    box->run(moveBy(2, {0, 1000}));
    arrow->run(moveTo(2, {600, 500}));
    host->wait(2);

    EXPECT_EQ(notes, "hit");
    EXPECT_EQ(balloon->getPosition(), Vec2(300, 0)) << "a contact that was refused pushes nothing";
}

TEST_F(Physics, VelocityAndGravityMoveANodeOnTheScreenWhateverItsParentDoes) {
    Node* parent = add();
    parent->setRotation(90);
    parent->setScale(2);
    Node* node = ball({.velocityLimit = 300}, {}, parent);
    node->getPhysicsBody()->setVelocity({100, 0});
    world().setSpeed(2);
    host->wait(1);
    // 100 points a second at world speed 2 for 1 s make 200 points along the screen's x axis. The
    // parent's quarter turn and double scale must not bend or stretch that path.
    EXPECT_NEAR((node->getScreenBox().origin() - Vec2{200, 0}).length(), 0, 0.1);

    world().setGravity({0, -1000});
    host->wait(2);
    // Two seconds at speed 2 are 4 s of world time, in which gravity alone would reach -4000; the
    // velocity limit of 300 stops it.
    EXPECT_NEAR(node->getPhysicsBody()->getVelocity().y, -300, 1);
}

TEST_F(Physics, AnAcceptedContactBounces) {
    world().onContactPostSolve = [this](PhysicsContact&) { note("solved")(); };
    PhysicsBody* arrow = ball(ARROW, {0, 0})->getPhysicsBody();
    const PhysicsBody* balloon = ball(BALLOON, {100, 0})->getPhysicsBody();
    arrow->setVelocity({200, 0});
    host->wait(1);
    // The gap of 100 less two radii leaves 80 points, crossed in 0.4 s. Just the start of the
    // notes is compared, since the solver may report more than one step. Equal bodies with
    // restitution 1 then swap their velocities.
    EXPECT_THAT(notes, testing::StartsWith("hit solved"));
    EXPECT_NEAR(arrow->getVelocity().x, 0, 1);
    EXPECT_NEAR(balloon->getVelocity().x, 200, 1);
}

TEST_F(Physics, AContactThatAnEarlierCallbackOfTheFrameHasUndoneIsNotDelivered) {
    // Three ways to undo the second contact from inside the first: take the arrow away, clear its
    // category so that no mask matches, or remove the box with both balloons in it.
    const std::function<void(Node&, Node&)> reactions[] = {
        [](Node& arrow, Node&) { arrow.removeFromParent(); },
        [](Node& arrow, Node&) { arrow.getPhysicsBody()->setCategory(0); },
        [](Node&, Node& balloon) { balloon.getParent()->removeFromParent(); },
    };
    for (const auto& react : reactions) {
        onHit = [&](Node& arrow, Node& balloon) {
            note("hit")();
            react(arrow, balloon);
            return true;
        };
        Node* view = add();
        Node* box = add({}, view);
        // Both balloons overlap the arrow from the start, 5 points from its centre with radii of
        // 10, so two contacts are due in the same frame. The references keep the balloons readable
        // after the third reaction has removed their parent.
        const Ref<Node> left = ball(BALLOON, {-5, 0}, box), right = ball(BALLOON, {5, 0}, box);
        ball(ARROW, {0, 0}, view);
        host->wait(0.5f);
        EXPECT_EQ(takeNotes(), "hit");
        // The callback accepted the contact, yet neither balloon may have moved: what was undone
        // must not push either.
        EXPECT_EQ(left->getPosition(), Vec2(-5, 0));
        EXPECT_EQ(right->getPosition(), Vec2(5, 0));
        view->removeFromParent();
    }
}

TEST_F(Physics, ContactsOfOneFrameComeInTheSameOrderWhereverTheBodiesLieInMemory) {
    onHit = [this](Node&, Node& balloon) {
        note(balloon.getName())();
        return false;
    };
    const auto play = [&](std::array<int, 3> creationOrder) {
        std::array<PhysicsBody*, 3> bodies;
        // Creation order varies, so the bodies may get different addresses, but they are attached
        // by index below and the scene is the same each time.
        for (const int i : creationOrder) bodies[i] = PhysicsBody::create(BALLOON);
        Node* box = add({0, 500, 0, 0});
        for (int i = 0; i < 3; ++i) {
            Node* balloon = add({float(i), 0, 0, 0}, box);
            balloon->setName(std::to_string(i));
            balloon->setPhysicsBody(bodies[i]);
        }
        Node* arrow = ball(ARROW, {0, 0});
        // One frame passes with the box 500 points away; moving it to 0 then starts all three
        // contacts within the next frame.
        host->frame();
        box->setPositionY(0);
        host->frame();
        box->removeFromParent();
        arrow->removeFromParent();
        host->frame();
        return takeNotes();
    };
    const std::string order = play({0, 1, 2});
    // Three names of one digit and two spaces make 5 characters, so each balloon was hit once.
    // Which order it is stays open; the other runs must merely repeat it.
    EXPECT_EQ(order.size(), 5u);
    EXPECT_EQ(play({2, 1, 0}), order);
    EXPECT_EQ(play({1, 0, 2}), order);
}

}  // namespace
}  // namespace engine
