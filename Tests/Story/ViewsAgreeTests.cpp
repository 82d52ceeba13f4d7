// Most things show on the wall, in a hub and in a close-up of their own. Whatever state a thing is in, untouched,
// changed or solved, every view of it shows that state, read from the nodes that the view shows.
#include <cctype>
#include <cmath>

#include "Left/DrawerBottomInput.h"
#include "Left/DrawerTopInput.h"
#include "Right/BombClock.h"
#include "Right/StickBoxInput2.h"
#include "Support/GameTest.h"
#include "Support/Walkthrough.h"

namespace {

using enum ConditionType;
using enum ItemType;
using Paths = std::vector<std::string>;

/// What one view shows of one side of a thing, in a few words such as "yes" or "8:4".
using Reading = std::function<std::string(const Player&)>;

struct View {
    std::string name;
    Wall wall;
    Paths way;  ///< the taps from the wall
    /// How this view shows each side of the thing. A side that the view does not draw is left out.
    std::map<std::string, Reading> reads;
};

struct State {
    std::string name;
    Save save;
    /// The taps that lead on from the save, starting in the room.
    std::function<void(Player&)> reach;
    /// What every view that draws a side must show of it.
    std::map<std::string, std::string> looks;
    /// The views that cannot be opened in this state.
    std::vector<std::string> unreachable = {};
};

struct Row {
    std::string thing;
    std::vector<View> views;
    std::vector<State> states;
};

// Readers.

Reading shown(const std::string& path) {
    return [=](const Player& p) { return p.sees(path) ? "yes" : "no"; };
}

/// The mark of a dial, from 1 to 12, at which a needle points. `lean` is the turn of the dial, which the needle's
/// rotation includes.
std::string markOf(const Player& player, const std::string& needle, float lean) {
    const long hour = std::lround((player.node(needle).getRotation() - lean) / 30) % 12;
    return std::to_string(hour <= 0 ? hour + 12 : hour);
}

Reading pointsAt(const std::string& needle, float lean = 0) {
    return [=](const Player& p) { return markOf(p, needle, lean); };
}

/// Of a clock, as "short:long".
Reading hands(const std::string& shortNeedle, const std::string& longNeedle, float lean = 0) {
    return [=](const Player& p) { return markOf(p, shortNeedle, lean) + ':' + markOf(p, longNeedle, lean); };
}

Reading tint(const std::string& shortNeedle, const std::string& longNeedle) {
    return [=](const Player& p) {
        const Color shortColor = p.node(shortNeedle).getColor(), longColor = p.node(longNeedle).getColor();
        if (shortColor == Color::BLACK && longColor == Color::BLACK) return "black";
        if (shortColor == BombClock::SHORT_NEEDLE_COLOR && longColor == BombClock::LONG_NEEDLE_COLOR)
            return "red and blue";
        return "mixed";
    };
}

/// The texts of these labels, one after the other.
Reading texts(const Paths& labels) {
    return [=](const Player& p) {
        std::string all;
        for (const std::string& label : labels) all += p.text(label);
        return all;
    };
}

/// Paths to the nodes named "1" to `count` under `holder`, or in the view itself for an empty holder.
Paths numbered(const std::string& holder, int count) {
    Paths paths;
    for (int number = 1; number <= count; ++number)
        paths.push_back(holder.empty() ? std::to_string(number) : holder + '/' + std::to_string(number));
    return paths;
}

/// The way each stick points, and then its colour by the initial of the hunt's name for it, or "-" for another.
Reading sticks(const Paths& paths) {
    return [=](const Player& p) {
        std::string directions, colors;
        for (const std::string& path : paths) {
            const Node& stick = p.node(path);
            directions += stick.getScale().x < 0 ? '<' : '>';
            char initial = '-';
            for (const auto& [color, letter] : {std::pair{StickColor::RED, 'R'},
                                                {StickColor::YELLOW, 'Y'},
                                                {StickColor::BLUE, 'B'},
                                                {StickColor::GREEN, 'G'},
                                                {StickColor::ORANGE, 'O'}}) {
                if (stick.getColor() == StickBoxInput2::getColor(color)) initial = letter;
            }
            colors += initial;
        }
        return directions + ' ' + colors;
    };
}

/// Who or what sits in the hen's nest on the bomb.
Reading nest(const std::string& hen, const std::string& egg, const std::string& flower) {
    return [=](const Player& p) -> std::string {
        if (p.sees(flower)) return "flower";
        if (!p.sees(hen)) return "empty";
        return p.sees(egg) ? "hen on an egg" : "hen";
    };
}

Reading either(const std::string& path, const std::string& other) {
    return [=](const Player& p) { return p.sees(path) || p.sees(other) ? "yes" : "no"; };
}

/// A lid that stands raised once the lock is solved.
Reading raised(const std::string& lid) {
    return [=](const Player& p) { return p.sees(lid) ? "solved" : "locked"; };
}

/// A lock's panel, which goes once the lock is solved.
Reading panel(const std::string& path) {
    return [=](const Player& p) { return p.sees(path) ? "locked" : "solved"; };
}

/// In her room a second picture of her without the cane lies over the one with it, until she has this scenario's.
std::string holdsCane(const Player& player) {
    return player.sees("witch/obj") && !player.sees("witch/escape") ? "yes" : "no";
}

/// Which face an icon of the phone shows: the store's bag or the game.
Reading face(const std::string& icon) {
    return [=](const Player& p) -> std::string {
        if (p.sees(icon + "/game")) return "game";
        return p.sees(icon + "/store") ? "store" : "none";
    };
}

Reading light(const std::string& icon) {
    return [=](const Player& p) { return p.node(icon).getColor() == Color::WHITE ? "full" : "dimmed"; };
}

/// One letter for each of a lock's controls, or for each copy of one, named `prefix` and a number from 1 up.
Reading controls(int count, const std::string& prefix,
                 std::function<std::string(const Player&, const std::string&)> read) {
    return [=](const Player& p) {
        std::string all;
        for (int number = 1; number <= count; ++number) all += read(p, prefix + std::to_string(number));
        return all;
    };
}

std::string text(const Player& player, const std::string& path) { return player.text(path); }

/// Of a control with a picture for each level, named "1" to "3"; "-" if the control itself is not there.
std::string level(const Player& player, const std::string& path) {
    if (!player.sees(path)) return "-";
    for (const char* each : {"1", "2", "3"}) {
        if (player.sees(path + '/' + each)) return each;
    }
    return "?";
}

std::string cell(const Player& player, const std::string& path) {
    return player.node(path).getColor() == Color::BLACK ? "B" : "W";
}

std::string macaron(const Player& player, const std::string& path) {
    using enum MacaronColor;
    const Color color = player.node(path).getColor();
    for (const auto& [macaronColor, letter] : {std::pair{WHITE, "W"}, {PINK, "P"}, {BROWN, "B"}}) {
        if (color == DrawerTopInput::getColor(macaronColor)) return letter;
    }
    return "?";
}

std::string shape(const Player& player, const std::string& path) {
    const std::string& file = dynamic_cast<const Sprite&>(player.node(path)).getTextureName();
    return file == DrawerBottomInput::getFileName(DoughShape::STAR) ? "S" : "H";
}

/// Of a pointer that shows north unturned.
std::string compassPoint(const Player& player, const std::string& path) {
    return std::string(1, "NESW"[std::lround(player.node(path).getRotation() / 90) % 4]);
}

// Ways into a state.

void stay(Player&) {}

/// Presses keys of the lock that these taps lead to.
std::function<void(Player&)> press(Wall wall, const Paths& way, const std::vector<int>& keys) {
    return [=](Player& p) { p.open(wall, way).press(keys).wait(1); };
}

/// The walkthrough's step of that name.
void play(Player& player, const std::string& step, bool hunt) {
    const auto& steps = hunt ? huntSteps() : escapeSteps();
    std::ranges::find(steps, step, &Step::name)->play(player);
}

/// Drags a needle of the bomb's clock by its tip, and lets go where it points at that angle.
void setNeedle(Player& player, const std::string& name, float degrees) {
    const Node& needle = player.node(name);
    const Size size = needle.getContentSize();
    const Vec2 tip = needle.toScreen()(Vec2{size.width / 2, size.height * 0.9f});
    const Vec2 pivot = needle.getParent()->toScreen()(needle.getPosition());
    const float radians = engine::toRadians(degrees);
    player.drag({tip, pivot + Vec2{std::sin(radians), std::cos(radians)} * 150});
}

const Save HUNT = Save().inBearHunt();

/// The wafer door stands open, and its board is gone.
Save doorwayOpen(std::vector<ItemType> held = {}, std::vector<ItemType> used = {}) {
    used.push_back(Screwdriver);
    return {.complete = {WaferDoorSolved, WaferDoorOpened}, .held = held, .used = used};
}

/// Unlocked, and the broom has been swept, which the store's password needs.
const Save PHONE_ON_STAND{.complete = {PhoneUnlocked}, .used = {Phone, Broom}};

// Views that draw a thing with the same nodes.

/// In its node "clock", each view of the blue scale draws the badge and the needle.
View blueScale(std::string name, Paths way) {
    return {name, Wall::Right, way, {{"badge", shown("clock/escape")}, {"needle", pointsAt("clock/needle")}}};
}

/// The small clock on the bomb leans by this much.
constexpr float LEAN = 18;

/// The wall and the cake's view draw the bomb alike: its clock is "obj".
View bombFromAfar(std::string name, Paths way) {
    return {name,
            Wall::Right,
            way,
            {{"badge", shown("obj/escape")},
             {"hands", hands("obj/short", "obj/long", LEAN)},
             {"tint", tint("obj/short", "obj/long")},
             {"cable", shown("cable")},
             {"nest", nest("bird", "egg", "flower")}}};
}

/// The wall and the hub draw the egg's padlock and shell alike.
View eggFromAfar(std::string name, Paths way) {
    return {name,
            Wall::Front,
            way,
            {{"lock", shown("padlock")}, {"badge", shown("padlock/escape")}, {"shell", shown("break")}}};
}

/// The wall, the phone's corner and its stand draw the phone's screen as "display".
View storeApp(std::string name, Paths way) {
    return {name, Wall::Left, way, {{"face", face("display/icon3")}, {"light", light("display/icon3")}}};
}

// clang-format off
const std::vector<Row>& rows() {
    static const std::vector<Row> ROWS = {
        // Front wall.
        {"outlet",
         {{"hub", Wall::Front, {"chocolate"}, {{"letters", controls(4, "letters/", text)}}},
          {"close-up", Wall::Front, {"chocolate", "concent"}, {{"letters", controls(4, "", text)}}},
          {"lock", Wall::Front, {"chocolate", "concent", "open"}, {{"letters", controls(4, "", text)}}}},
         {{"untouched", {}, stay, {{"letters", "SSSS"}}},
          {"changed", {}, [](Player& p) { p.open(Wall::Front, {"chocolate", "concent", "open"}).dial({1, 2, 0, 0}); },
           {{"letters", "MLSS"}}},
          {"solved", {}, [](Player& p) { play(p, "outlet", false); }, {{"letters", "MLSM"}}, {"lock"}}}},

        {"chocolate egg",
         {eggFromAfar("wall", {}), eggFromAfar("hub", {"table"}),
          {"close-up", Wall::Front, {"table", "break"},
           {{"lock", shown("input")}, {"badge", shown("input/escape")}, {"shell", shown("break")}}}},
         {{"untouched", {}, stay, {{"lock", "yes"}, {"badge", "no"}, {"shell", "no"}}},
          {"solved", {}, [](Player& p) { play(p, "egg", false); }, {{"lock", "no"}, {"shell", "yes"}}},
          {"hunt untouched", HUNT, stay, {{"lock", "yes"}, {"badge", "yes"}, {"shell", "no"}}},
          {"hunt solved", HUNT, [](Player& p) { play(p, "egg", true); }, {{"lock", "no"}, {"shell", "yes"}}}}},

        {"cotton-candy box",
         // Like the stick box, its own view shuts the lid at every visit.
         {{"wall", Wall::Front, {},
           {{"keys", shown("keys")}, {"lock", raised("lid")}, {"screwdriver", shown("lid/item")}}},
          {"hub", Wall::Front, {"table"},
           {{"keys", shown("keys")}, {"lock", raised("lid")}, {"screwdriver", shown("lid/item")}}},
          {"close-up", Wall::Front, {"table", "candy"}, {{"keys", shown("input")}, {"lock", panel("input")}}}},
         {{"untouched", {}, stay, {{"keys", "yes"}, {"lock", "locked"}}},
          {"solved", {.complete = {PostBoxSolved}}, [](Player& p) { play(p, "cotton-candy box", false); },
           {{"keys", "no"}, {"lock", "solved"}, {"screwdriver", "yes"}}},
          {"emptied", {.complete = {PostBoxSolved, CottonCandySolved}}, [](Player& p) { play(p, "screwdriver", false); },
           {{"keys", "no"}, {"lock", "solved"}, {"screwdriver", "no"}}},
          {"hunt", HUNT, stay, {{"keys", "no"}, {"lock", "solved"}, {"screwdriver", "no"}}}}},

        // Until the cookie comes, the discs lie in a heap that shows no code.
        {"board game",
         {{"wall", Wall::Front, {}, {{"code", shown("game")}}},
          {"hub", Wall::Front, {"table"}, {{"code", shown("obj")}}},
          {"close-up", Wall::Front, {"table", "obj"}, {{"code", shown("obj")}}}},
         {{"untouched", {.held = {Cookie}}, stay, {{"code", "no"}}},
          {"cookie laid", {.held = {Cookie}}, [](Player& p) { play(p, "board game", false); }, {{"code", "yes"}}}}},

        {"giraffe's angel",
         {{"wall", Wall::Front, {}, {{"candy", shown("candy")}, {"wish", either("brush", "bear2")}}},
          {"hub", Wall::Front, {"board"}, {{"candy", shown("candy")}, {"wish", shown("wish")}}},
          {"close-up", Wall::Front, {"board", "animal"}, {{"candy", shown("obj")}}}},
         {{"fed", {.held = {CottonCandy}, .used = {Apple}}, stay, {{"candy", "no"}, {"wish", "yes"}}},
          {"given", {.held = {CottonCandy}, .used = {Apple}}, [](Player& p) { play(p, "angel", false); },
           {{"candy", "yes"}, {"wish", "no"}}},
          {"hunt fed", Save{.held = {HuntCottonCandy}, .used = {HuntApple}}.inBearHunt(), stay,
           {{"candy", "no"}, {"wish", "yes"}}},
          {"hunt given", Save{.held = {HuntCottonCandy}, .used = {HuntApple}}.inBearHunt(),
           [](Player& p) { play(p, "angel's bear", true); }, {{"candy", "yes"}, {"wish", "no"}}}}},

        // The wall and the giraffe draw the door without its dials.
        {"wafer door",
         {{"close-up", Wall::Front, {"board", "board"}, {{"dials", controls(4, "input/", compassPoint)}}},
          {"lock", Wall::Front, {"board", "board", "input"}, {{"dials", controls(4, "", text)}}}},
         {{"untouched", {}, stay, {{"dials", "NNNN"}}},
          {"changed", {}, [](Player& p) { p.open(Wall::Front, {"board", "board", "input"}).dial({1, 1, 0, 2}); },
           {{"dials", "EENS"}}}}},

        {"witch",
         // The wafer door shows her through its doorway once it stands open.
         {{"doorway", Wall::Front, {"board", "board", "open"},
           {{"witch", shown("open/witch")}, {"cane", shown("open/witch/obj")}}},
          {"room", Wall::Front, {"board", "board", "open", "open"}, {{"witch", shown("witch")}, {"cane", holdsCane}}}},
         {{"away", doorwayOpen(), stay, {{"witch", "no"}}},
          {"home", doorwayOpen({Umbrella}, {Glue, Flower}), [](Player& p) { play(p, "pump", false); },
           {{"witch", "yes"}, {"cane", "no"}}},
          {"given her cane", doorwayOpen({Cane}, {Umbrella}), [](Player& p) { play(p, "witch", false); },
           {{"witch", "yes"}, {"cane", "yes"}}},
          {"hunt away", HUNT, stay, {{"witch", "no"}}},
          {"hunt home", Save{.held = {HuntUmbrella}}.inBearHunt(), [](Player& p) { play(p, "pump", true); },
           {{"witch", "yes"}, {"cane", "no"}}},
          {"hunt given her cane", Save{.held = {HuntCane}, .used = {HuntUmbrella}}.inBearHunt(),
           [](Player& p) { play(p, "witch", true); }, {{"witch", "yes"}, {"cane", "yes"}}}}},

        // Right wall.
        {"capsule machine",
         {{"wall", Wall::Right, {}, {{"cells", controls(9, "cells/", cell)}, {"capsule", shown("gacha2")}}},
          {"hub", Wall::Right, {"left"}, {{"cells", controls(9, "cells/", cell)}, {"capsule", shown("gacha2")}}},
          {"close-up", Wall::Right, {"left", "gacha"}, {{"cells", controls(9, "", cell)}, {"capsule", shown("gacha2")}}},
          {"lock", Wall::Right, {"left", "gacha", "input"}, {{"cells", controls(9, "", cell)}}}},
         {{"untouched", {}, stay, {{"cells", "WWWWWWWWW"}, {"capsule", "no"}}},
          {"changed", {}, [](Player& p) { p.open(Wall::Right, {"left", "gacha", "input"}).press({1, 3, 5}); },
           {{"cells", "BWBWBWWWW"}, {"capsule", "no"}}},
          {"solved", {.used = {Cookie}}, [](Player& p) { play(p, "capsule machine", false); },
           {{"cells", "BWBBBWWBB"}, {"capsule", "yes"}}, {"lock"}}}},

        {"stick box",
         // Its own view shuts the lid at every visit, and shows the lock solved by its panel being gone.
         {{"wall", Wall::Right, {},
           {{"lock", raised("open")}, {"cane", either("cane", "open/item")}, {"sticks", sticks(numbered("sticks", 5))},
            {"badge", shown("button")}}},
          {"hub", Wall::Right, {"left"},
           {{"lock", raised("open")}, {"cane", either("close", "open/item")}, {"sticks", sticks(numbered("sticks", 5))},
            {"badge", shown("button")}}},
          {"close-up", Wall::Right, {"left", "close"},
           {{"lock", panel("input")}, {"cane", either("close", "item")}, {"sticks", sticks(numbered("", 5))},
            {"badge", shown("button")}}}},
         {{"untouched", {}, stay, {{"lock", "locked"}, {"cane", "yes"}, {"sticks", ">>>>> -----"}, {"badge", "no"}}},
          {"dialled", {}, press(Wall::Right, {"left", "close", "input"}, {1, 2}),
           {{"lock", "locked"}, {"cane", "yes"}, {"sticks", "<<>>> -----"}, {"badge", "no"}}},
          {"solved", {}, [](Player& p) { play(p, "stick box", false); },
           {{"lock", "solved"}, {"cane", "yes"}, {"sticks", "<>><< -----"}, {"badge", "no"}}},
          {"emptied", {.complete = {StickBoxSolved}}, [](Player& p) { play(p, "cane", false); },
           {{"lock", "solved"}, {"cane", "no"}, {"sticks", "<>><< -----"}, {"badge", "no"}}},
          {"hunt untouched", HUNT, stay, {{"lock", "locked"}, {"cane", "yes"}, {"sticks", ">>>>> RRRRR"}, {"badge", "yes"}}},
          {"hunt dialled", HUNT, press(Wall::Right, {"left", "close", "input"}, {1, 2}),
           {{"lock", "locked"}, {"cane", "yes"}, {"sticks", ">>>>> YYRRR"}, {"badge", "yes"}}},
          {"hunt solved", HUNT, [](Player& p) { play(p, "stick box", true); },
           {{"lock", "solved"}, {"cane", "yes"}, {"sticks", ">>>>> BOYRG"}, {"badge", "yes"}}}}},

        {"blue scale",
         {blueScale("wall", {}), blueScale("hub", {"right"}), blueScale("close-up", {"right", "clock"})},
         {{"escape", {}, stay, {{"badge", "no"}, {"needle", "12"}}},
          {"hunt", HUNT, stay, {{"badge", "yes"}, {"needle", "4"}}}}},

        {"red box",
         {{"wall", Wall::Right, {},
           {{"digits", texts(numbered("digits", 4))}, {"bow", shown("bow")}, {"badge", shown("button")},
            {"lock", raised("door")}}},
          {"hub", Wall::Right, {"right"},
           {{"digits", texts(numbered("digits", 4))}, {"bow", shown("obj")}, {"badge", shown("button")},
            {"lock", raised("door")}}},
          // Its door opens only when it is tapped; from further away it stands open once the box is solved.
          {"close-up", Wall::Right, {"right", "obj"},
           {{"digits", texts(numbered("", 4))}, {"bow", shown("close")}, {"badge", shown("button")},
            {"lock", panel("input")}}}},
         {{"untouched", {.used = {Ring}}, stay,
           {{"digits", "0000"}, {"bow", "yes"}, {"badge", "no"}, {"lock", "locked"}}},
          {"dialled", {.used = {Ring}}, press(Wall::Right, {"right", "obj", "input"}, {1, 2, 2}),
           {{"digits", "1200"}, {"bow", "yes"}, {"badge", "no"}, {"lock", "locked"}}},
          {"solved", {.used = {Ring}}, [](Player& p) { play(p, "red box", false); },
           {{"digits", "9742"}, {"bow", "yes"}, {"badge", "no"}, {"lock", "solved"}}},
          {"bow taken", {.complete = {RedBoxSolved, RedBoxOpened}, .used = {Ring}},
           [](Player& p) { play(p, "bow", false); },
           {{"digits", "9742"}, {"bow", "no"}, {"badge", "no"}, {"lock", "solved"}}},
          {"hunt dialled", HUNT, press(Wall::Right, {"right", "obj", "input"}, {1, 2, 2}),
           {{"digits", "1200"}, {"bow", "yes"}, {"badge", "yes"}, {"lock", "locked"}}},
          {"hunt solved", HUNT, [](Player& p) { play(p, "red box", true); },
           {{"digits", "3816"}, {"bow", "yes"}, {"badge", "yes"}, {"lock", "solved"}}}}},

        {"hot plate",
         {{"wall", Wall::Right, {}, {{"wish", shown("wish")}, {"key", shown("key")}}},
          {"hub", Wall::Right, {"left"}, {{"wish", shown("wish")}, {"key", shown("key")}}},
          {"capsule machine", Wall::Right, {"left", "gacha"}, {{"wish", shown("wish")}, {"key", shown("key")}}},
          {"close-up", Wall::Right, {"left", "obj"}, {{"wish", shown("wish")}, {"key", shown("item")}}}},
         {{"untouched", {.held = {Dough}}, stay, {{"wish", "yes"}, {"key", "no"}}},
          {"baked", {.held = {Dough}}, [](Player& p) { play(p, "hot plate", false); }, {{"wish", "no"}, {"key", "yes"}}},
          {"key taken", {.used = {Dough}}, [](Player& p) { play(p, "key", false); }, {{"wish", "no"}, {"key", "no"}}}}},

        {"bomb",
         {bombFromAfar("wall", {}), bombFromAfar("hub", {"cake"}),
          {"close-up", Wall::Right, {"cake", "obj"},
           {{"badge", shown("escape")}, {"hands", hands("short", "long", LEAN)}, {"tint", tint("short", "long")},
            {"cable", shown("cable")}, {"nest", nest("bird1", "egg", "flower")}}},
          // Only the hunt lets the player open it.
          {"clock", Wall::Right, {"cake", "obj", "clock"},
           {{"badge", shown("escape")}, {"hands", hands("short", "long")}, {"tint", tint("short", "long")}}}},
         {{"untouched", {.held = {Nipper}}, stay,
           {{"badge", "no"}, {"hands", "7:11"}, {"tint", "black"}, {"cable", "yes"}, {"nest", "hen"}}, {"clock"}},
          {"cut", {.held = {Nipper}}, [](Player& p) { play(p, "bomb", false); },
           {{"badge", "no"}, {"hands", "7:12"}, {"tint", "black"}, {"cable", "no"}, {"nest", "hen on an egg"}},
           {"clock"}},
          {"egg taken", {.used = {Nipper}}, [](Player& p) { play(p, "hen's egg", false); },
           {{"badge", "no"}, {"hands", "7:12"}, {"tint", "black"}, {"cable", "no"}, {"nest", "hen"}}, {"clock"}},
          {"hunt untouched", HUNT, stay,
           {{"badge", "yes"}, {"hands", "12:5"}, {"tint", "red and blue"}, {"cable", "no"}, {"nest", "hen"}}},
          {"hunt changed", HUNT, [](Player& p) { setNeedle(p.open(Wall::Right, {"cake", "obj", "clock"}), "short", 90); },
           {{"badge", "yes"}, {"hands", "3:5"}, {"tint", "red and blue"}, {"cable", "no"}, {"nest", "hen"}}},
          {"hunt solved", HUNT, [](Player& p) { play(p, "clock", true); },
           {{"badge", "yes"}, {"hands", "8:4"}, {"tint", "red and blue"}, {"cable", "no"}, {"nest", "flower"}},
           {"clock"}},
          {"flower taken", Save{.complete = {HuntClockSet, HuntChickenCried}}.inBearHunt(),
           [](Player& p) { play(p, "flower", true); },
           {{"badge", "yes"}, {"hands", "8:4"}, {"tint", "red and blue"}, {"cable", "no"}, {"nest", "empty"}},
           {"clock"}}}},

        // Back wall.
        {"red scale",
         // Its close-up is one picture for both scenarios, and draws neither the badge nor a needle that moves.
         {{"wall", Wall::Back, {}, {{"badge", shown("clock/escape")}}},
          {"hub", Wall::Back, {"left"}, {{"badge", shown("clock/escape")}}}},
         {{"escape", {}, stay, {{"badge", "no"}}},
          {"hunt", HUNT, stay, {{"badge", "yes"}}}}},

        // The fifth dial shows once it is fitted.
        {"oven",
         {{"wall", Wall::Back, {}, {{"dials", controls(5, "dials/", level)}}},
          {"hub", Wall::Back, {"left"}, {{"dials", controls(5, "dials/", level)}}},
          {"close-up", Wall::Back, {"left", "item"}, {{"dials", controls(5, "dials/", level)}}},
          {"lock", Wall::Back, {"left", "item", "input"}, {{"dials", controls(5, "", level)}}}},
         {{"untouched", {}, stay, {{"dials", "1111-"}}},
          {"changed", {.used = {Dial}},
           [](Player& p) { p.open(Wall::Back, {"left", "item", "input"}).press({1, 2, 2, 5}); }, {{"dials", "23112"}}},
          {"solved", {.complete = {WaferDoorSolved}, .used = {Screwdriver, Dial}},
           [](Player& p) { play(p, "oven", false); }, {{"dials", "23123"}}, {"lock"}}}},

        {"bar box",
         {{"wall", Wall::Back, {}, {{"bars", controls(6, "bars/", level)}}},
          {"hub", Wall::Back, {"bear"}, {{"bars", controls(6, "bars/", level)}}},
          {"close-up", Wall::Back, {"bear", "car"}, {{"bars", controls(6, "bars/", level)}}},
          {"lock", Wall::Back, {"bear", "car", "input"}, {{"bars", controls(6, "", level)}}}},
         {{"untouched", {}, stay, {{"bars", "111111"}}},
          {"changed", {}, [](Player& p) { p.open(Wall::Back, {"bear", "car", "input"}).press({1, 1, 2, 3, 3}); },
           {{"bars", "323111"}}},
          {"solved", {}, [](Player& p) { play(p, "bar box", false); }, {{"bars", "312231"}}, {"lock"}}}},

        {"mouse's ring",
         {{"wall", Wall::Back, {}, {{"ring", shown("item")}}},
          {"hub", Wall::Back, {"animal1"}, {{"ring", shown("item")}}},
          {"close-up", Wall::Back, {"animal1", "cheese"}, {{"ring", shown("item")}}},
          {"mouse door", Wall::Back, {"animal1", "cheese", "obj"}, {{"ring", shown("item")}}}},
         {{"cheese taken", {.complete = {CheeseTaken}, .used = {Cheese}}, stay, {{"ring", "yes"}}},
          {"ring taken", {.complete = {CheeseTaken}, .used = {Cheese}}, [](Player& p) { play(p, "ring", false); },
           {{"ring", "no"}}}}},

        // Left wall.
        // The hunt's lock; the box swings open over its dials once it is solved.
        {"post box's dials",
         {{"wall", Wall::Left, {}, {{"letters", controls(3, "button/", text)}}},
          {"hub", Wall::Left, {"post"}, {{"letters", controls(3, "escape/", text)}}},
          {"lock", Wall::Left, {"post", "post"}, {{"letters", controls(3, "", text)}}}},
         {{"hunt untouched", HUNT, stay, {{"letters", "BOX"}}},
          {"hunt changed", HUNT, [](Player& p) { p.open(Wall::Left, {"post", "post"}).dial({4, 1, 0}); },
           {{"letters", "HWX"}}}}},

        // Near him, his joy shows with the flower of this scenario; the leak that the first flower stopped stays stopped.
        {"elephant",
         {{"wall", Wall::Left, {}, {{"plug", shown("heart2")}, {"teddy", shown("bearwindow")}}},
          {"hub", Wall::Left, {"window"}, {{"joy", shown("joy")}, {"plug", shown("heart")}, {"teddy", shown("bear")}}},
          {"close-up", Wall::Left, {"window", "window"},
           {{"joy", shown("joy")}, {"plug", shown("heart")}, {"teddy", shown("bear")}}}},
         {{"wishing", {}, stay, {{"joy", "no"}, {"plug", "no"}, {"teddy", "no"}}},
          {"given", {.held = {Flower}}, [](Player& p) { play(p, "elephant", false); },
           {{"joy", "yes"}, {"plug", "yes"}, {"teddy", "no"}}},
          {"hunt wishing", HUNT, stay, {{"joy", "no"}, {"plug", "yes"}, {"teddy", "yes"}}},
          {"hunt given", Save{.held = {HuntFlower}}.inBearHunt(), [](Player& p) { play(p, "elephant's bear", true); },
           {{"joy", "yes"}, {"plug", "yes"}, {"teddy", "no"}}}}},

        {"phone's second app",
         {storeApp("wall", {}), storeApp("hub", {"window"}), storeApp("stand", {"window", "phone"}),
          {"phone", Wall::Left, {"window", "phone", "phone"}, {{"face", face("icon3")}, {"light", light("icon3")}}}},
         {{"in the store", PHONE_ON_STAND, stay, {{"face", "store"}, {"light", "dimmed"}}},
          {"installed", PHONE_ON_STAND, [](Player& p) { play(p, "store", false); },
           {{"face", "game"}, {"light", "full"}}},
          {"won", Save{.complete = {PhoneUnlocked, StoreSolved, StoreAppInstalled, TileGameWon, WindowOpened},
                       .used = {Phone}},
           stay, {{"face", "game"}, {"light", "full"}}}}},

        {"top drawer",
         {{"wall", Wall::Left, {}, {{"macarons", controls(6, "swatches/", macaron)}}},
          {"hub", Wall::Left, {"window"}, {{"macarons", controls(6, "swatches/", macaron)}}},
          {"close-up", Wall::Left, {"window", "drawer"}, {{"macarons", controls(6, "obj", macaron)}}},
          {"lock", Wall::Left, {"window", "drawer", "#1"}, {{"macarons", controls(6, "", macaron)}}}},
         {{"untouched", {}, stay, {{"macarons", "WWWWWW"}}},
          {"changed", {}, [](Player& p) { p.open(Wall::Left, {"window", "drawer", "#1"}).press({1, 2, 2}); },
           {{"macarons", "PBWWWW"}}},
          {"solved", {}, [](Player& p) { play(p, "top drawer", false); }, {{"macarons", "PBWPWB"}}, {"lock"}}}},

        {"middle drawer",
         {{"wall", Wall::Left, {}, {{"digits", controls(3, "digits/", text)}}},
          {"hub", Wall::Left, {"window"}, {{"digits", controls(3, "digits/", text)}}},
          {"close-up", Wall::Left, {"window", "drawer"}, {{"digits", controls(3, "label", text)}}},
          {"lock", Wall::Left, {"window", "drawer", "#2"}, {{"digits", controls(3, "", text)}}}},
         {{"untouched", {}, stay, {{"digits", "111"}}},
          {"changed", {}, [](Player& p) { p.open(Wall::Left, {"window", "drawer", "#2"}).press({1, 2, 2}); },
           {{"digits", "231"}}},
          {"solved", {}, [](Player& p) { play(p, "centre drawer", false); }, {{"digits", "523"}}, {"lock"}}}},

        {"bottom drawer",
         {{"wall", Wall::Left, {}, {{"shapes", controls(6, "shapes/", shape)}}},
          {"hub", Wall::Left, {"window"}, {{"shapes", controls(6, "shapes/", shape)}}},
          {"close-up", Wall::Left, {"window", "drawer"}, {{"shapes", controls(6, "image", shape)}}},
          {"lock", Wall::Left, {"window", "drawer", "#3"},
           {{"shapes", controls(6, "", [](const Player& p, const std::string& key) { return shape(p, key + "/obj"); })}}}},
         {{"untouched", {}, stay, {{"shapes", "HHHHHH"}}},
          {"changed", {}, [](Player& p) { p.open(Wall::Left, {"window", "drawer", "#3"}).press({1, 4}); },
           {{"shapes", "SHHSHH"}}},
          {"solved", {.used = {Mould}}, [](Player& p) { play(p, "bottom drawer", false); }, {{"shapes", "SHHSHS"}},
           {"lock"}}}},
    };
    return ROWS;
}
// clang-format on

struct Case {
    const Row* row;
    const State* state;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.row->thing << ", " << c.state->name; }

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Row& row : rows()) {
        for (const State& state : row.states) all.push_back({&row, &state});
    }
    return all;
}

std::string testName(const Case& c) {
    std::string name;
    for (const std::string& words : {c.row->thing, c.state->name}) {
        bool capital = true;
        for (const char letter : words) {
            if (!std::isalnum(static_cast<unsigned char>(letter))) {
                capital = true;
            } else {
                name += capital ? char(std::toupper(static_cast<unsigned char>(letter))) : letter;
                capital = false;
            }
        }
        name += '_';
    }
    name.pop_back();
    return name;
}

class EveryView : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(EveryView, ShowsTheStateOfTheThing) {
    const Row& row = *GetParam().row;
    const State& state = *GetParam().state;
    player.start(state.save);
    state.reach(player);
    player.settle();

    std::map<std::string, int> readers;
    for (const View& view : row.views) {
        if (std::ranges::count(state.unreachable, view.name) > 0) continue;
        player.open(view.wall, view.way).settle();
        for (const auto& [side, expected] : state.looks) {
            const auto read = view.reads.find(side);
            if (read == view.reads.end()) continue;
            ++readers[side];
            std::string shows;
            try {
                shows = read->second(player);
            } catch (const Player::Stuck& missing) {
                shows = missing.what();
            }
            EXPECT_EQ(shows, expected) << "the " << side << " in the " << view.name;
        }
    }
    for (const auto& [side, expected] : state.looks) {
        EXPECT_GE(readers[side], 2) << "fewer than two views draw the " << side;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryView, testing::ValuesIn(cases()), [](const auto& c) { return testName(c.param); });

}  // namespace
