// A view: the room, or one of the close-ups that are stacked on it.
#pragma once

#include "Common/BaseLayer.h"
#include "Constants/ObjectConstants.h"
#include "Room/Staging.h"
#include "Room/Story.h"

/// A view keeps no progress of its own: `loadLayer` derives all that it shows from the saved tables.
class ObjectLayer : public BaseLayer {
public:
    enum class Direction { RIGHT = 1, LEFT = 3 };

    /// Where the views lie on the screen, between the footer and the header.
    static constexpr Rect VIEW_AREA{0, 200, 640, 736};

    static ObjectLayer* create(Rect rect);
    using BaseLayer::init;
    bool init(Rect rect);

    /// Shows the current state. Runs when the view is built and whenever it comes to the top again.
    virtual void loadLayer() {}
    /// For the game scene, whose `done` takes the view off the stack.
    virtual void close(std::function<void()> done);
    /// Slides to the next wall.
    virtual void switchThePoint(Direction direction);
    /// The wall that the player faces. A close-up has only one.
    Widget* front() const { return points[currentPoint]; }

    // Every touch on the screen, while this is the top view.
    void touch(Vec2 location) override { track(location); }
    void touchMoved(Vec2 location) override { track(location); }
    void touchEnded(Vec2 location) override { track(location); }

protected:
    /// Loads a layout whose "front" is the only wall.
    bool initCloseUp(const std::string& layerName);
    /// How every `init` ends: the view shows the current state. True.
    bool show();

    /// A child of `front()`. A missing one is reported, and never null.
    template <class T = Widget>
    T* widget(std::string_view name) const {
        return front()->child<T>(name);
    }
    /// The child of `front()` that is named by a number.
    template <class T = Widget>
    T* widget(int number) const {
        return widget<T>(std::to_string(number));
    }
    /// One of a numbered series, such as "item2".
    template <class T = Widget>
    T* widget(const std::string& stem, int number) const {
        return widget<T>(stem + std::to_string(number));
    }

    /// A tap on the widget opens that view.
    template <class View>
    void leadsTo(Widget* target) {
        setWidgetEvent(target, [] { showNextLayer(View::create()); });
    }
    /// Runs `use` for a tap on the widget with that item selected.
    void onItemUsed(Widget* target, ItemType item, std::function<void()> use);
    /// For a thing that takes an item in each scenario. `use` is told which it was.
    void onItemUsed(Widget* target, ItemType item, ItemType huntItem, std::function<void(ItemType)> use);
    /// The widget shows until the item is got, and a tap picks it up if the bar has room.
    void setItemEvent(ItemType item, Widget* target);
    /// As above, but only while `requiredItem` is selected, if there is one. `callback` runs just before the item is
    /// given.
    void setItemEvent(ItemType item, Widget* target, ItemType requiredItem, std::function<void()> callback);
    /// What a pick-up says when the bar has no room.
    virtual const char* fullBarMessage() const;
    /// The widget shows during the hunt until the bear is found, and a tap collects it.
    void setBonusGameItem(ItemType bear, Widget* target);
    /// As above, but the bear is collected at once, and the view closes under its zoom.
    void setClosingBonusItem(ItemType bear, Widget* target);

    /// For `loadLayer`. The first time that it finds `due`, it completes `done` and runs `opening` a moment later.
    void followUp(bool due, ConditionType done, std::function<void()> opening, float seconds = 1);

    static void showNextLayer(ObjectLayer* view);
    /// As the back button does.
    static void closeTopView();
    static void touchBlock(float seconds) { blockInput(seconds); }

    float switchDuration = 0.2f;
    /// Seconds since a lock was last pressed.
    float inputIdleTime = 0;
    /// The last touch, in the view's coordinates.
    Vec2 touchPoint;
    int currentPoint = 0;
    std::vector<Ref<Widget>> points;

private:
    void track(Vec2 location) { touchPoint = location - VIEW_AREA.origin(); }
};
