// Plays the real game on the headless host, by touches at screen positions and nothing else.
#pragma once

#include <stdexcept>

#include "GameApplication.h"
#include "Host/Headless/Headless.h"
#include "Room/ObjectLayer.h"
#include "Save.h"

enum class Wall { Front, Right, Back, Left };

/// Nodes are given by a path of names, such as "obj" or "witch/escape"; "#3" stands for the tag 3. The first name is
/// looked for where the player would look: in the overlays from the top down, then in the top view (in the room, on
/// the wall in sight), then in the bars.
///
/// Like a person, the player waits until a thing can be tapped. When that does not happen, it throws `Stuck`.
class Player {
public:
    struct Stuck : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// No animation keeps a player waiting for longer.
    static constexpr float PATIENCE_SECONDS = 15;

    /// For the next launch. Without a `storage` of its own, the game uses `disk`.
    host::Headless::Options options;
    host::MemoryStorage disk;
    /// Called at each frame of waiting, and before each look for something to tap. No finger is down then.
    std::function<void()> meanwhile = [] {};

    // The program.

    /// Kills the game if it runs, and starts it on what is saved. It shows the title.
    Player& launch();
    /// Launches, and continues the saved game from the title.
    Player& restart();
    /// Replaces what is saved, and continues from there.
    Player& start(const Save& save = {});
    void kill() { headless.reset(); }
    host::Headless& host() { return *headless; }

    // Time.

    Player& wait(float seconds);
    Player& waitUntil(const std::string& what, const std::function<bool()>& isSo, float seconds = PATIENCE_SECONDS);
    /// Until no fade or block holds the input up, and no lock is about to open.
    Player& settle();

    // Touches.

    Player& tap(const std::string& path);
    Player& tapTag(int tag) { return tap('#' + std::to_string(tag)); }
    /// At once, whatever is there.
    Player& tapAt(Vec2 location);
    /// Goes down at the first point, slides through the others in small steps, and lifts.
    Player& drag(const std::vector<Vec2>& points);

    Player& back();
    Player& backToRoom();
    /// Goes back to the room, turns to the wall, and taps the things in turn.
    Player& open(Wall wall, const std::vector<std::string>& paths = {});
    Player& turnRight();

    /// Presses the keys that are named by these numbers.
    Player& press(const std::vector<int>& keys);
    /// Taps each of a lock's controls, named `prefix` and a number from 1 up, so many times.
    Player& dial(const std::vector<int>& taps, const std::string& prefix = "");

    Player& select(ItemType item);
    /// Selects the item and taps the thing.
    Player& use(ItemType item, const std::string& path = "front") { return select(item).tap(path); }
    /// Selects the item and opens its zoom.
    Player& zoom(ItemType item);
    Player& tapZoomedItem();
    /// Waits for the zoom of what was received, and closes it.
    Player& closeZoom();
    /// Taps a pick-up and closes its zoom.
    Player& take(const std::string& path) { return tap(path).closeZoom(); }

    // What the player notices. None of this lets time pass.

    /// The names of classes.
    std::string scene() const;
    std::string topView() const;
    /// The top view, or the innermost view that it holds, such as the phone's store. Empty outside the room.
    std::string innerView() const;
    /// Whether an overlay of this class lies on the scene and is visible.
    bool hasOverlay(const std::string& className) const;

    /// Throws if there is none.
    Node& node(const std::string& path) const;
    /// Neither it nor an ancestor is hidden or transparent.
    bool sees(const std::string& path) const;
    /// Of a label, or the title of a button.
    std::string text(const std::string& path) const;
    bool canTap(const std::string& path) const { return bool(pointOn(find(path))); }
    /// A place where the node would really take a touch.
    std::optional<Vec2> pointOn(const Node* target) const;
    bool isInputBlocked() const;

    /// Slot by slot, without the empty ones.
    std::vector<ItemType> items() const;
    /// The files of the effects played since the last call.
    std::vector<std::string> heard();
    /// Writes a PNG file.
    Player& shot(const std::string& file);

private:
    Node* find(const std::string& path) const;
    Node* slot(ItemType item) const;
    ObjectLayer* top() const;
    Player& tapNode(const std::string& what, const std::function<Node*()>& target);

    GameApplication application;
    std::optional<host::Headless> headless;
};
