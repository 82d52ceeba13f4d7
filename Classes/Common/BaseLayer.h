// The base of nearly everything on the screen: a sheet of colour that keeps touches from whatever lies under it.
#pragma once

#include "Common/EngineNames.h"

/// It is as large as the screen until given another size, and claims touches even while transparent or hidden.
class BaseLayer : public ColorLayer {
public:
    static BaseLayer* create(Color color = Color::CLEAR) { return make<BaseLayer>(&BaseLayer::initWithColor, color); }
    bool init() override { return init(Color::CLEAR); }
    bool init(Color color) { return initWithColor(color); }

    /// Runs `callback` when a touch ends on the widget, unless `GameManager::isTouch` is set at that moment.
    static void setWidgetEvent(Widget* widget, std::function<void()> callback);

    /// Compares the place on the screen with the layer's box in its parent, wherever that parent lies.
    bool claimsTouch(Vec2 location) const override { return getBoundingBox().contains(location); }
    bool swallowsTouches() const override { return swallows; }
    void setSwallowTouches(bool value) { swallows = value; }

    // Not the layer's own touches: these are passed on by whoever holds it, as the game scene does for its top view.
    virtual void touch(Vec2 /*location*/) {}
    virtual void touchMoved(Vec2 /*location*/) {}
    virtual void touchEnded(Vec2 /*location*/) {}
    virtual void touchCanceled(Vec2 /*location*/) {}

private:
    bool swallows = true;
};
