/*
 * Mirrors the bodies found in a node tree as Box2D circles, lets Box2D move and collide them, and
 * writes the result back to the nodes. Nodes and `PhysicsBody` objects hold the true state: before
 * each Box2D step positions and velocities are copied in, and afterwards they are copied out.
 * Box2D's callbacks only queue contacts, which go to the owner's handlers once the step is over,
 * when nodes may be removed.
 */
#include "Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <set>

namespace engine {
namespace {

constexpr float POINTS_PER_METRE = 100;

b2Vec2 toMetres(Vec2 points) { return {points.x / POINTS_PER_METRE, points.y / POINTS_PER_METRE}; }

Vec2 toPoints(b2Vec2 metres) { return Vec2{metres.x, metres.y} * POINTS_PER_METRE; }

Vec2 centreOf(const Node& node) { return node.toScreen()(node.getContentRect().middle()); }

// Both directions must match. Category 1 with mask 2 meets category 2 with mask 1, but not
// category 2 with mask 2.
bool meet(const PhysicsBody& a, const PhysicsBody& b, uint32_t PhysicsBody::Properties::*mask) {
    return (a.getCategory() & b.getProperties().*mask) && (b.getCategory() & a.getProperties().*mask);
}

bool collide(const PhysicsBody& a, const PhysicsBody& b) { return meet(a, b, &PhysicsBody::Properties::collisionMask); }

bool report(const PhysicsBody& a, const PhysicsBody& b) { return meet(a, b, &PhysicsBody::Properties::contactMask); }

// The last test rules out a body whose node has since been given another one.
bool isInPlay(const PhysicsBody& body) {
    return body.getNode() && body.getNode()->isRunning() && body.getNode()->getPhysicsBody() == &body;
}

void collectBodies(const Node& node, std::vector<PhysicsBody*>& bodies) {
    if (PhysicsBody* body = node.getPhysicsBody()) bodies.push_back(body);
    for (const Node* child : node.getChildren()) collectBodies(*child, bodies);
}

}  // namespace

class PhysicsWorld::Simulation : b2ContactListener, b2ContactFilter {
public:
    explicit Simulation(PhysicsWorld& owner) : owner(owner) {
        world.SetContactListener(this);
        world.SetContactFilter(this);
        // Box2D skips contacts between sleeping bodies, and would miss those that arise when
        // `followNodes` places a body by hand.
        world.SetAllowSleeping(false);
    }

    void step(const std::vector<PhysicsBody*>& bodies, float dt) {
        for (PhysicsBody* body : bodies) {
            if (std::ranges::any_of(twins, [body](const Twin& twin) { return twin.body == body; })) continue;
            twins.push_back({body, createTwin(*body), body->getCategory()});
        }
        world.SetGravity(toMetres(owner.gravity));

        // A step of no length only finds the contacts. Their callbacks thus have their say before anything is pushed.
        for (const float length : {0.0f, dt}) {
            followNodes();
            world.Step(length, 8, 3);
            moveNodes();
            deliverContacts();
        }
    }

private:
    using Pair = std::pair<PhysicsBody*, PhysicsBody*>;
    struct Twin {
        // Keeps the body alive until `followNodes` drops the twin, so the raw pointers in `begun`
        // and `solved` hold while handlers remove nodes.
        Ref<PhysicsBody> body;
        b2Body* simulated;
        uint32_t category;
        b2Vec2 placedAt{0, 0};
    };

    static PhysicsBody* bodyOf(b2Fixture* fixture) {
        return reinterpret_cast<PhysicsBody*>(fixture->GetUserData().pointer);
    }
    static Pair pairOf(b2Contact* contact) { return {bodyOf(contact->GetFixtureA()), bodyOf(contact->GetFixtureB())}; }

    b2Body* createTwin(PhysicsBody& body) {
        const PhysicsBody::Properties& properties = body.getProperties();
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        // Nothing copies an angle back to the node, so the twin must not turn.
        definition.fixedRotation = true;
        definition.position = toMetres(centreOf(*body.getNode()));
        b2Body* twin = world.CreateBody(&definition);

        b2CircleShape circle;
        circle.m_radius = properties.radius / POINTS_PER_METRE;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = properties.density;
        fixture.restitution = properties.restitution;
        fixture.friction = properties.friction;
        fixture.userData.pointer = reinterpret_cast<uintptr_t>(&body);
        twin->CreateFixture(&fixture);
        // Must follow `CreateFixture`, which computes a mass from the density; this replaces it
        // with the body's own.
        const b2MassData mass{properties.mass, {0, 0}, 0};
        twin->SetMassData(&mass);
        return twin;
    }

    void followNodes() {
        std::erase_if(twins, [this](const Twin& twin) {
            if (isInPlay(*twin.body)) return false;
            world.DestroyBody(twin.simulated);
            return true;
        });
        for (Twin& twin : twins) {
            const PhysicsBody* body = twin.body;
            twin.placedAt = toMetres(centreOf(*body->getNode()));
            twin.simulated->SetTransform(twin.placedAt, 0);
            twin.simulated->SetLinearVelocity(toMetres(body->getVelocity()));
            // Box2D keeps its filter decision for pairs it already knows, so a new category would
            // go unnoticed without refiltering.
            if (std::exchange(twin.category, body->getCategory()) != body->getCategory()) {
                twin.simulated->GetFixtureList()->Refilter();
            }
        }
    }

    void moveNodes() {
        for (const Twin& twin : twins) {
            PhysicsBody* body = twin.body;
            const Vec2 velocity = toPoints(twin.simulated->GetLinearVelocity());
            const float limit = body->getProperties().velocityLimit;
            // Scales the whole vector and so keeps its direction: (300, 400) with a limit of 250
            // becomes (150, 200).
            body->setVelocity(velocity.length() > limit ? velocity * (limit / velocity.length()) : velocity);

            Node& node = *body->getNode();
            // Only the displacement is applied, so it does not matter where in its box the node's
            // position lies. After the step of no length it is zero, and the node is left
            // untouched.
            const Vec2 moved = toPoints(twin.simulated->GetPosition() - twin.placedAt);
            if (moved == Vec2() || !node.getParent()) continue;
            const Transform fromScreen = node.getParent()->toScreen().inverse();
            // A displacement has no origin, so only the axes of the inverse count: 10 points on
            // the screen are 5 in a parent scaled by 2.
            node.setPosition(node.getPosition() + fromScreen.xAxis * moved.x + fromScreen.yAxis * moved.y);
        }
    }

    void deliverContacts() {
        const auto stillReport = [](Pair pair) {
            return isInPlay(*pair.first) && isInPlay(*pair.second) && report(*pair.first, *pair.second);
        };
        // The queue is emptied before any handler runs, so each entry is handled once.
        for (const Pair& pair : std::exchange(begun, {})) {
            PhysicsContact contact{*pair.first, *pair.second};
            if (stillReport(pair) && owner.onContactBegin && !owner.onContactBegin(contact)) passing.insert(pair);
        }
        for (const Pair& pair : std::exchange(solved, {})) {
            PhysicsContact contact{*pair.first, *pair.second};
            if (stillReport(pair) && owner.onContactPostSolve) owner.onContactPostSolve(contact);
        }
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Pairs that merely report need a Box2D contact too; `PreSolve` then keeps them from
        // pushing each other.
        return collide(*bodyOf(a), *bodyOf(b)) || report(*bodyOf(a), *bodyOf(b));
    }
    void BeginContact(b2Contact* contact) override { begun.push_back(pairOf(contact)); }
    // Forgets the refusal once the two part, so that their next touch asks the handler again.
    void EndContact(b2Contact* contact) override { passing.erase(pairOf(contact)); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const Pair pair = pairOf(contact);
        // Box2D enables a contact afresh at each update, so this has to be decided every step. A
        // disabled contact is not solved and does not reach `PostSolve`.
        contact->SetEnabled(collide(*pair.first, *pair.second) && !passing.contains(pair));
    }
    void PostSolve(b2Contact* contact, const b2ContactImpulse*) override { solved.push_back(pairOf(contact)); }

    PhysicsWorld& owner;
    b2World world{{0, 0}};
    std::vector<Twin> twins;  ///< in the order they came, so that a replay finds its contacts in the same order
    std::vector<Pair> begun, solved;
    std::set<Pair> passing;
};

PhysicsBody* PhysicsBody::create(const Properties& properties) {
    PhysicsBody* body = make<PhysicsBody>();
    body->properties = properties;
    return body;
}

PhysicsWorld::PhysicsWorld() = default;

// Defined here because the `unique_ptr` can only destroy `Simulation` where that type is complete.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(Node& root, float dt) {
    std::vector<PhysicsBody*> bodies;
    collectBodies(root, bodies);
    // Dropping the simulation also releases the bodies its twins hold.
    if (bodies.empty()) return simulation.reset();
    if (!simulation) simulation = std::make_unique<Simulation>(*this);
    // At speed 0 both steps have no length: contacts are still found, but nothing moves.
    simulation->step(bodies, dt * speed);
}

}  // namespace engine
