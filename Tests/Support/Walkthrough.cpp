/*
 * Plays the game's two scenarios from ordered lists of steps, each with a goal that the game's
 * state can confirm and a function that reaches it through a Player. Small factories build the
 * recurring steps from places in the room, and concluded() makes every step wait for its goal
 * before the next can begin. The playing functions either follow the game's hints, which
 * hintedStep() matches to steps by their goals, or walk the lists in order. They rely on the lists
 * keeping a playable order and on the goals within a list differing from each other.
 */
#include "Walkthrough.h"

#include <algorithm>

#include "PhonePlay.h"
#include "Scene/ItemListLayer.h"

namespace {

using Paths = std::vector<std::string>;

// A view, given by its wall and the nodes that lead to it from there, in order. The outlet, for
// example, lies one node further in than the fountain.
struct Place {
    Wall wall;
    Paths way;
};

const Place FOUNTAIN{Wall::Front, {"chocolate"}}, OUTLET{Wall::Front, {"chocolate", "concent"}},
    EGG{Wall::Front, {"table", "break"}}, DOUGH{Wall::Front, {"table", "1"}}, BOARD_GAME{Wall::Front, {"table", "obj"}},
    CANDY_BOX{Wall::Front, {"table", "candy"}}, DISH{Wall::Front, {"board", "fruit"}},
    ANGEL{Wall::Front, {"board", "animal"}}, WAFER_DOOR{Wall::Front, {"board", "board"}};
const Place RED_BOX{Wall::Right, {"right", "obj"}}, STICK_BOX{Wall::Right, {"left", "close"}},
    CAPSULE_MACHINE{Wall::Right, {"left", "gacha"}}, HOT_PLATE{Wall::Right, {"left", "obj"}},
    BOMB{Wall::Right, {"cake", "obj"}}, WEDDING_CAKE{Wall::Right, {"cake", "cake"}};
const Place WHITE_BEAR{Wall::Back, {"bear"}}, BAR_BOX{Wall::Back, {"bear", "car"}}, OVEN{Wall::Back, {"left", "item"}},
    HAT_GIRAFFE{Wall::Back, {"animal1", "animal"}}, MOUSE{Wall::Back, {"animal1", "cheese"}},
    HAND_DOOR{Wall::Back, {"animal1", "door"}};
const Place DRAWERS{Wall::Left, {"window", "drawer"}}, STAND{Wall::Left, {"window", "phone"}},
    ELEPHANT{Wall::Left, {"window", "window"}}, FLAMINGO{Wall::Left, {"animal1"}}, POST{Wall::Left, {"post"}},
    EXIT{Wall::Left, {"door"}};

/// Stays for a moment, for an opening that a kill has cut off plays now.
Player& go(Player& player, const Place& place) { return player.open(place.wall, place.way).wait(1.1f).settle(); }

/// Taps the door until it lets the player through.
Player& goThrough(Player& player, const Place& door) {
    // The first tap may do no more than open the door. If the top view's name still ends in
    // "Door", the player has not left it, and a second tap leads through.
    const std::string outside = go(player, door).tap("open").topView();
    return outside.ends_with("Door") ? player.tap("open") : player;
}

Player& visitWitch(Player& player) { return goThrough(player, WAFER_DOOR).tap("witch"); }

/// The man floats in at the first visit after the tile game, and the view then closes itself.
Player& goToPostBox(Player& player) { return go(player, POST).topView() == "PostView" ? player : go(player, POST); }

// Conditions and items share the one id field, so the kind has to say which enum the number
// belongs to. It also parts two goals of one item: getting the ring and using it are separate
// steps.
Goal completed(ConditionType condition) { return {Goal::Kind::Complete, int(condition)}; }
Goal got(ItemType item) { return {Goal::Kind::Got, int(item)}; }
Goal used(ItemType item) { return {Goal::Kind::Used, int(item)}; }

// The kinds of step that recur.

Step dials(std::string name, ConditionType solved, const Place& place, std::string panel, std::vector<int> taps) {
    // The captures are copies, because the step is kept in a static list long after the arguments
    // are gone. That matters most for places written out in the call, which are temporaries.
    return {name, completed(solved), [=](Player& p) { go(p, place).tap(panel).dial(taps); }};
}

Step keys(std::string name, ConditionType solved, const Place& place, std::string panel, std::vector<int> order) {
    return {name, completed(solved), [=](Player& p) { go(p, place).tap(panel).press(order).wait(0.2f); }};
}

/// From under the lid, if there is one and it is shut.
Step take(std::string name, ItemType item, const Place& place, std::string thing = "item", std::string lid = "open") {
    // The lid is tapped only if the thing itself cannot be. For the mould, "#1" is tapped first
    // while the drawer is shut, but after a kill with the drawer open "item1" is tapped at once.
    // Things without a lid can therefore leave the default as it is.
    return {name, got(item), [=](Player& p) { (go(p, place).canTap(thing) ? p : p.tap(lid)).tap(thing); }};
}

Step use(std::string name, ItemType item, const Place& place, std::string thing = "front") {
    return {name, used(item), [=](Player& p) { go(p, place).use(item, thing); }};
}

// The goal is passed in, since "the bow is used" could not tell one shot from another: the same
// bow serves for the hat giraffe and later for the balloon.
Step shoot(std::string name, Goal hit, ItemType bow, const Place& place) {
    return {name, hit, [=](Player& p) { go(p, place).use(bow); }};
}

Step breakOpen(std::string name, ItemType egg) {
    return {name, used(egg), [=](Player& p) { p.zoom(egg).tapZoomedItem(); }};
}

Step load(std::string name, ItemType arrow) {
    return {name, used(arrow), [=](Player& p) {
                // The first arrow goes onto the bare bow and later ones onto the loaded bow. The
                // choice follows the game's state and not the step, so the arrows may be loaded in
                // any order.
                p.zoom(arrow).select(isGot(ItemType::HuntLoadedBow) ? ItemType::HuntLoadedBow : ItemType::HuntBow);
                p.tapZoomedItem();
            }};
}

// Both scenarios feed the dragon, each with a stone of its own. The cane and the umbrella below
// are parameters for the same reason.
Step feedDragon(ItemType stone) {
    return {"dragon", used(stone), [=](Player& p) { goThrough(p, HAND_DOOR).tap("obj").use(stone); }};
}

Step giveCane(ItemType cane) {
    return {"witch", used(cane), [=](Player& p) { visitWitch(p).use(cane); }};
}

Step pump(ItemType umbrella) {
    return {"pump", used(umbrella), [=](Player& p) { go(p, FLAMINGO).tap("lever").use(umbrella); }};
}

/// Drags a needle of the bomb's clock by its tip, to an angle clockwise from the top.
void setNeedle(Player& player, const std::string& name, float degrees) {
    const Node& needle = player.node(name);
    const Size size = needle.getContentSize();
    // A node's position is given in its parent's space, so the parent's transform brings the pivot
    // to the screen, while the tip, a point inside the needle, goes through the needle's own.
    const Vec2 pivot = needle.getParent()->toScreen()(needle.getPosition());
    const Vec2 tip = needle.toScreen()(Vec2{size.width / 2, size.height * 0.9f});
    // The target is the point 150 above the pivot, turned about it. At 0 degrees it stays straight
    // above, and at 240 it comes to lie about 130 to the left and 75 below.
    player.drag({tip, engine::Transform::placing({}, pivot, {1, 1}, degrees)(Vec2{0, 150})});
}

/// Waits for the end of whatever the step has set off, and puts away what it has brought.
void conclude(Player& player, const Goal& goal) {
    // A step that ends the scenario leaves the game scene, so leaving counts as an end too, even
    // where the goal is not seen as reached.
    player.waitUntil(
        "the end of the step", [&] { return goal.isReached() || player.scene() != "GameScene"; }, 20);
    // The scene is asked for after settling, because it may change until then. An item view left
    // open would lie over whatever the next step wants to tap.
    if (player.settle().scene() == "GameScene" && player.hasOverlay("ItemViewLayer")) player.closeZoom();
}

std::vector<Step> concluded(std::vector<Step> steps) {
    for (Step& step : steps) {
        // The old function is moved into the new one before the assignment replaces it, and the
        // goal is copied along, so the wrapper needs nothing from the step that holds it.
        step.play = [play = step.play, goal = step.goal](Player& player) {
            play(player);
            conclude(player, goal);
        };
    }
    return steps;
}

/// Looks at a view that no step needs.
using Look = std::function<void(Player&)>;

Look at(const Place& place) {
    return [=](Player& p) { go(p, place); };
}

/// By the step before which they are taken, while play can reach the views.
using Sights = std::map<std::string, std::vector<Look>>;

// The keys are names from escapeSteps(). A key that matches no step is never looked up, and its
// views are silently left out, so renaming a step means renaming its key. Moving a step moves the
// moment of its sights as well.
const Sights& escapeSights() {
    static const Sights SIGHTS = {
        // While the giraffe waits for its apple and the seesaw for its rider.
        {"outlet",
         {
             at({Wall::Front, {"chocolate", "cake"}}),   // Cake
             at({Wall::Front, {"board", "animal"}}),     // GiraffeHead
             at({Wall::Front, {"table", "sweater"}}),    // Mannequin3Pink
             at({Wall::Right, {"right", "chocolate"}}),  // ChocolateArrow
             at({Wall::Right, {"right", "clock"}}),      // Scale
             at({Wall::Right, {"right", "left"}}),       // a Mannequin
             at({Wall::Back, {"bear", "obj"}}),          // Wheel
             at({Wall::Back, {"left", "obj"}}),          // Chess
             at({Wall::Back, {"left", "clock"}}),        // RedScale
             at({Wall::Back, {"left", "right"}}),        // a Mannequin
             at({Wall::Left, {"window", "obj"}}),        // DrawerChocolate
             at({Wall::Left, {"window", "art"}}),        // PaintCan
             at({Wall::Left, {"post", "cup"}}),          // TeaCup
             at({Wall::Left, {"post", "left"}}),         // SeesawTnt
         }},
        // The mannequins by the dragon, once the hand lets the player through.
        {"suitcase",
         {
             [](Player& p) { goThrough(p, HAND_DOOR).tap("left"); },
             [](Player& p) { goThrough(p, HAND_DOOR).tap("right"); },
         }},
        // The witch's room, before she is home.
        {"fit the dial",
         {
             [](Player& p) { goThrough(p, WAFER_DOOR).tap("obj"); },  // WitchRoomFlask
             [](Player& p) { visitWitch(p); },                        // WitchRoomPot
         }},
        {"store", {at({Wall::Left, {"post", "candy", "obj"}})}},  // CandiesStr, once the broom has swept
    };
    return SIGHTS;
}

// The dish is the hunt's first step, so this look comes before anything else there. The escape has
// a step of that name too, which is why each scenario has its own map.
const Sights& huntSights() {
    static const Sights SIGHTS = {{"dish", {at({Wall::Front, {"table", "escape"}})}}};  // Cookie
    return SIGHTS;
}

}  // namespace

bool Goal::isReached() const {
    if (kind == Kind::Complete) return isComplete(ConditionType(id));
    return kind == Kind::Got ? isGot(ItemType(id)) : isUsed(ItemType(id));
}

// clang-format off
const std::vector<Step>& escapeSteps() {
    using enum ConditionType;
    using enum ItemType;
    // The order can be played straight through: the umbrella is taken early and waits for the
    // pump, the ring comes before the hand, and the hand before all that lies behind its door. A
    // new step belongs after whatever gives it its item or opens its way.
    static const std::vector<Step> STEPS = concluded({
        dials("outlet", OutletSolved, OUTLET, "open", {1, 2, 0, 1}),
        {"plug", completed(CablePluggedIn), [](Player& p) {
            // The plug is found by its node, but the end of the drag is a fixed point on the
            // screen, which has to be changed here if the layout moves what lies there.
            go(p, OUTLET).drag({p.pointOn(&p.node("concent")).value(), {266, 610}});
        }},
        take("umbrella", Umbrella, FOUNTAIN),
        dials("egg", ChocoEggSolved, EGG, "input", {1, 2, 0, 2, 1, 0}),
        take("stone", MagicStone, EGG),
        dials("bar box", BarBoxSolved, BAR_BOX, "input", {2, 0, 1, 1, 2, 0}),
        take("rod", Rod, BAR_BOX),
        dials("top drawer", TopDrawerSolved, DRAWERS, "#1", {1, 2, 0, 1, 0, 2}),
        take("mould", Mould, DRAWERS, "item1", "#1"),
        use("roll the dough", Rod, DOUGH),
        use("cut the dough", Mould, DOUGH),
        dials("bottom drawer", BottomDrawerSolved, DRAWERS, "#3", {1, 0, 0, 1, 0, 1}),
        take("honey", Honey, DRAWERS, "item3", "#3"),
        use("white bear", Honey, WHITE_BEAR, "pot"),
        use("hot plate", Dough, HOT_PLATE),
        take("key", Key, HOT_PLATE),

        dials("centre drawer", CenterDrawerSolved, DRAWERS, "#2", {4, 1, 2}),
        take("cookie", Cookie, DRAWERS, "item2", "#2"),
        use("board game", Cookie, BOARD_GAME),
        dials("capsule machine", GachaSolved, CAPSULE_MACHINE, "input", {1, 0, 1, 1, 1, 0, 0, 1, 1}),
        take("capsule", Capsule, CAPSULE_MACHINE, "gacha2"),
        {"cheese", used(Capsule), [](Player& p) { p.zoom(Capsule).tapZoomedItem().tapZoomedItem(); }},
        {"mouse", used(Cheese), [](Player& p) { go(p, MOUSE).select(Cheese).tapAt({320, 300}); }},
        {"look away", completed(CheeseTaken), [](Player& p) { p.backToRoom().turnRight(); }},
        {"ring", got(Ring), [](Player& p) { go(p, MOUSE).tap("obj").tap("item"); }},
        {"hand", used(Ring), [](Player& p) { go(p, HAND_DOOR).tap("hand").use(Ring); }},
        {"suitcase", used(Key), [](Player& p) { goThrough(p, HAND_DOOR).tap("open").tap("obj").use(Key); }},
        {"phone", got(Phone), [](Player& p) { goThrough(p, HAND_DOOR).tap("open").tap("item"); }},
        feedDragon(MagicStone),
        breakOpen("arrows", DragonEgg),

        dials("red box", RedBoxSolved, RED_BOX, "input", {9, 7, 4, 2}),
        take("bow", Bow, RED_BOX),
        {"join bow and arrows", got(LoadedBow), [](Player& p) { p.zoom(Bow).select(Arrows).tapZoomedItem(); }},
        shoot("hat giraffe", completed(HatGiraffeShot), LoadedBow, HAT_GIRAFFE),
        take("nipper", Nipper, HAT_GIRAFFE, "item", "obj"),
        use("bomb", Nipper, BOMB),
        take("hen's egg", BombEgg, BOMB, "item", "bird1"),
        breakOpen("dial", BombEgg),
        use("phone stand", Phone, STAND, "phone"),
        {"pattern", completed(PhoneUnlocked), [](Player& p) { tracePattern(openPhone(p)); }},
        {"balloon game", got(Glue), [](Player& p) {
            // Winning and getting the glue are separate states. If the game was killed between
            // them, the win already stands and opening the phone is enough to go on.
            const bool won = isComplete(BalloonGameWon);
            won ? openPhone(p) : winBalloonGame(openPhone(p));
        }},
        {"heart", used(Glue), [](Player& p) { go(p, FLAMINGO).tap("heart").use(Glue); }},

        keys("post box", PostBoxSolved, POST, "post", {2, 2, 1, 1, 2, 1}),
        keys("cotton-candy box", CottonCandySolved, CANDY_BOX, "input", {1, 2, 1, 1, 2, 2}),
        take("screwdriver", Screwdriver, CANDY_BOX),
        {"screws", used(Screwdriver), [](Player& p) { go(p, WAFER_DOOR).select(Screwdriver).press({1, 2, 3, 4}); }},
        dials("compass", WaferDoorSolved, WAFER_DOOR, "input", {1, 3, 0, 2}),
        {"fit the dial", used(Dial), [](Player& p) { go(p, OVEN).tap("input").use(Dial, "5"); }},
        dials("oven", OvenSolved, OVEN, "input", {1, 2, 0, 1, 2}),
        take("flower", Flower, OVEN),
        use("elephant", Flower, ELEPHANT),
        pump(Umbrella),
        dials("stick box", StickBoxSolved, STICK_BOX, "input", {1, 0, 0, 1, 1}),
        take("cane", Cane, STICK_BOX),
        giveCane(Cane),

        {"sweep", used(Broom), [](Player& p) { go(p, POST).tap("candy").use(Broom, "obj"); }},
        {"store", completed(StoreSolved), [](Player& p) { enterStorePassword(openPhone(p).tap("icon3")); }},
        {"tile game", completed(TileGameWon), [](Player& p) {
            winTileGame(openPhone(p).waitUntil("the app", [&] { return p.node("icon3").getColor() == Color::WHITE; }));
        }},
        {"balloon", completed(BalloonShot), [](Player& p) { goToPostBox(p).tap("chocolate").use(LoadedBow); }},
        take("apple", Apple, WEDDING_CAKE, "obj"),
        use("dish", Apple, DISH),
        use("angel", CottonCandy, ANGEL),
        {"scrub", used(Toothbrush), [](Player& p) { go(p, EXIT).tap("input").use(Toothbrush, "4"); }},
        keys("exit door", DoorSolved, EXIT, "input", {3, 1, 4, 2}),
        {"walk out", completed(GameCleared), [](Player& p) {
            (go(p, EXIT).sees("open") ? p : p.tap("open")).tap("open");
        }},
    });
    return STEPS;
}

const std::vector<Step>& huntSteps() {
    using enum ConditionType;
    using enum ItemType;
    // Three arrows are loaded before the three shots, at the hat giraffe, the bear at the window
    // and the balloon. Nine steps get a bear, and the elephant's has to stay last, because the
    // scenario ends with the ninth.
    static const std::vector<Step> STEPS = concluded({
        use("dish", HuntApple, DISH),
        take("arrow by the blue scale", HuntBlueScaleArrow, {Wall::Right, {"right", "right"}}, "arrow"),
        take("arrow by the red scale", HuntRedScaleArrow, {Wall::Back, {"left", "left"}}, "arrow"),
        dials("red box", HuntRedBoxSolved, RED_BOX, "input", {3, 8, 1, 6}),
        take("bow", HuntBow, RED_BOX),
        load("first arrow", HuntFirstArrow),
        load("second arrow", HuntBlueScaleArrow),
        load("third arrow", HuntRedScaleArrow),
        shoot("hat giraffe", completed(HuntHatGiraffeShot), HuntLoadedBow, HAT_GIRAFFE),
        take("bear under the hat", BearAtHatGiraffe, HAT_GIRAFFE, "bear", "obj"),
        {"bear at the window", got(BearAtWindow), [](Player& p) { go(p, POST).tap("open").use(HuntLoadedBow, "bear"); }},
        {"balloon", completed(HuntBalloonShot), [](Player& p) { go(p, POST).tap("bear").use(HuntLoadedBow); }},
        take("bear on the seesaw", BearAtSeesaw, {Wall::Left, {"post", "right"}}, "bear"),
        {"screws", used(HuntScrewdriver), [](Player& p) {
            go(p, WEDDING_CAKE).tap("bomb").select(HuntScrewdriver).press({1, 2});
        }},
        take("bear in the cake", BearAtCakeBox, {Wall::Right, {"cake", "cake", "bomb"}}, "bear"),
        dials("post box", HuntPostBoxSolved, POST, "post", {4, 0, 4}),
        {"bear in the post box", got(BearAtPostBox), [](Player& p) { go(p, POST).tap("post").tap("bear"); }},

        {"outlet", completed(HuntOutletTapped), [](Player& p) { go(p, OUTLET).tap("front"); }},
        take("umbrella", HuntUmbrella, {Wall::Front, {"chocolate", "escape"}}, "obj"),
        pump(HuntUmbrella),
        {"bear with the mouse", got(BearAtMouse), [](Player& p) { visitWitch(p).tap("chocolate").tap("bear"); }},
        dials("stick box", HuntStickBoxSolved, STICK_BOX, "input", {2, 4, 1, 0, 3}),
        take("cane", HuntCane, STICK_BOX),
        giveCane(HuntCane),
        {"angel's bear", got(BearAtAngel), [](Player& p) { go(p, ANGEL).use(HuntCottonCandy); }},

        keys("egg", HuntChocoEggSolved, EGG, "input", {4, 1, 6, 3, 5, 2}),
        take("stone", HuntMagicStone, EGG),
        feedDragon(HuntMagicStone),
        breakOpen("honey", HuntDragonEgg),
        {"white bear's bear", got(BearAtWhiteBear), [](Player& p) { go(p, WHITE_BEAR).use(HuntHoney, "pot"); }},
        {"clock", completed(HuntClockSet), [](Player& p) {
            // On a twelve-hour face the short needle ends at 8 and the long one at 4. The first
            // call opens the clock, and the second works in the view that is still open.
            setNeedle(go(p, BOMB).tap("clock"), "short", 240);
            setNeedle(p, "long", 120);
        }},
        take("flower", HuntFlower, BOMB, "flower"),
        {"elephant's bear", got(BearAtElephant), [](Player& p) { go(p, ELEPHANT).use(HuntFlower); }},
    });
    return STEPS;
}
// clang-format on

const Step& hintedStep() {
    const Hint* hint = ProgressManager::getInstance()->getHint();
    const int id = std::stoi(hint->getConditionIds().front());
    const bool asksIfGot = hint->getConditionKeys().front() == "isGet";
    // An id above 2000 is a condition, whatever the key says. A lower one is an item, and there
    // the key decides: "isGet" asks for getting it, any other key for using it. Just the hint's
    // first condition is looked at.
    const Goal goal = id > 2000 ? completed(ConditionType(id)) : asksIfGot ? got(ItemType(id)) : used(ItemType(id));

    // byScenario() chooses between the two functions, and the second pair of parentheses calls the
    // chosen one, so the other list is not built for this.
    const std::vector<Step>& steps = byScenario(escapeSteps, huntSteps)();
    // Kind and id must both match. If two steps of a list had the same goal, the first would be
    // found every time and the second could never be hinted at.
    const auto found = std::ranges::find(steps, goal, &Step::goal);
    if (found == steps.end()) throw Player::Stuck("hint " + std::to_string(hint->getHintId()) + " names no step");
    return *found;
}

Player& startNewGame(Player& player) {
    player.waitUntil("the promotion", [&] { return player.hasOverlay("LineAt"); }).tap("close").tap("new").tap("Yes");
    player.waitUntil("the tutorial", [&] { return player.hasOverlay("TutorialLayer"); });
    // The condition does the work itself: each time it is asked, it taps the page if it can be
    // tapped and then looks whether the tutorial is gone. The number of pages need not be known.
    player.waitUntil(
        "the tutorial's last page",
        [&] { return !(player.canTap("touch") ? player.tap("touch") : player).hasOverlay("TutorialLayer"); }, 60);
    return player.settle();
}

Player& playOnAfterEnding(Player& player) {
    // The way out leads over one or two panels, and after the escape past the notice of the hunt.
    const auto tapWhatComes = [&] {
        // At most one thing is tapped each time, the first in this order that can be. A tap may
        // change what is on the screen, so the rest is looked at afresh the next time the
        // condition is asked.
        for (const char* path : {"Yes", "review/title", "frame/title", "sentence", "ginger"}) {
            if (!player.canTap(path)) continue;
            player.tap(path);
            break;
        }
        return player.scene() == "TitleScene";
    };
    player.waitUntil("the title", tapWhatComes, 60).tap("load");
    return player.waitUntil("the play screen", [&] { return player.scene() == "GameScene"; }).settle();
}

Player& playNextStep(Player& player) {
    // With a full bar the hinted step may be one that brings an item for which there is no slot,
    // so the hint is followed only while a slot is free.
    if (player.items().size() < ItemListLayer::slotCount) {
        hintedStep().play(player);
        return player;
    }
    const auto succeeds = [&](const Step& step) {
        // A step whose goal is reached is passed over, or the search would keep coming back to the
        // early ones.
        if (step.goal.isReached()) return false;
        try {
            step.play(player);
            return true;
        } catch (const Player::Stuck&) {
            // A lock that has refused its answer is no longer untouched.
            player.restart();
            return false;
        }
    };
    // none_of() stops at the first step that succeeds, so one step is played and no more. Those
    // that got stuck before it have each cost a restart. If none succeeds, the error ends
    // finishScenario()'s loop as well.
    if (std::ranges::none_of(byScenario(escapeSteps, huntSteps)(), succeeds)) throw Player::Stuck("a dead end");
    return player;
}

Player& finishScenario(Player& player) {
    while (player.scene() == "GameScene") playNextStep(player);
    return player;
}

Player& playBothScenarios(Player& player) {
    // Read from the inside out: launch, start, finish the escape, go on. From then on the game is
    // in the hunt, so the same finishScenario() takes its steps from the other list.
    playOnAfterEnding(finishScenario(startNewGame(player.launch())));
    return playOnAfterEnding(finishScenario(player));
}

Player& walkEveryView(Player& player, const std::function<void(const Step&)>& play) {
    const auto walk = [&](const std::vector<Step>& steps, const Sights& sights) {
        for (const Step& step : steps) {
            if (const auto found = sights.find(step.name); found != sights.end()) {
                for (const Look& look : found->second) look(player);
            }
            // The caller has to bring the step to its goal here, since the next sights and steps
            // build on it. The hints are not asked, so the list's order alone decides.
            play(step);
        }
        playOnAfterEnding(player);
    };
    startNewGame(player);
    walk(escapeSteps(), escapeSights());
    // These steps can be played only because the first walk has ended with playOnAfterEnding(),
    // which carries the game over into the hunt.
    walk(huntSteps(), huntSights());
    return player;
}
