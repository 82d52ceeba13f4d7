// The things that layouts are made of: pictures, buttons, labels and bars, all of which can take touches.
#pragma once

#include "Platform.h"
#include "Sprite.h"

namespace engine {

enum class TouchPhase {
    Began,
    Moved,      ///< also outside the widget
    Ended,      ///< lifted inside it
    Cancelled,  ///< lifted outside it, or taken away
};

/// Takes touches at opacity 0, but not while it or an ancestor is hidden. Swallows them and tells no parent.
class Widget : public Sprite {
public:
    using TouchHandler = std::function<void(TouchPhase)>;

    bool isTouchEnabled() const { return touchEnabled; }
    /// Switched off in the middle of a touch, it gets no more events of that touch.
    void setTouchEnabled(bool enabled);
    /// Replaces the earlier handler. Does not make the widget touchable.
    void setTouchHandler(TouchHandler handler) { touchHandler = std::move(handler); }
    /// A handler that runs `action` when a touch ends on the widget.
    void onTap(std::function<void()> action);
    bool hasTouchHandler() const { return bool(touchHandler); }

    bool claimsTouch(Vec2 location) const override;
    bool onTouchBegan(Vec2 location) override;
    void onTouchMoved(Vec2 location) override;
    void onTouchEnded(Vec2 location) override;
    void onTouchCancelled(Vec2 location) override;

protected:
    bool isPressed() const { return tracking && fingerInside; }

private:
    void notify(TouchPhase phase);

    TouchHandler touchHandler;
    bool touchEnabled = false, tracking = false, fingerInside = false;
};

class ImageView : public Widget {
public:
    static ImageView* create(const std::string& file) { return make<ImageView>(&ImageView::initWithFile, file); }
};

/// Text in the one font family of the game. Its box is that of its text.
class Label : public Widget {
public:
    static Label* create(const std::string& text, float fontSize);

    const std::string& getString() const { return text; }
    void setString(const std::string& value);
    void setFontSize(float value);
    void setTextColor(Color value) { textColor = value; }
    /// How lines of different widths line up: 0 left, 0.5 centred, 1 right.
    void setAlignment(float value);
    /// Wraps the lines at the area's width and makes it the box, with the text at the top.
    void setTextArea(Size value);
    /// Says that the player wrote the text, so that a character that no font has is not logged as an error.
    void markAsTyped() { typed = true; }
    /// The size of the text itself, also within a text area.
    Size getTextSize() const { return textSize; }

    void draw(Painter& painter) override;

private:
    TextStyle style() const { return {fontSize, alignment, textArea.width, typed}; }
    void measure();

    std::string text;
    float fontSize = 30, alignment = 0;
    bool typed = false;
    Color textColor = Color::BLACK;
    Size textArea, textSize;
    std::shared_ptr<Image> rendered;
};

/// Darkens while it is pressed.
class Button : public Widget {
public:
    /// Made on first use, in the middle of the box.
    Label* getTitleLabel();
    std::string getTitle() const { return title ? title->getString() : ""; }
    void setTitle(const std::string& text) { getTitleLabel()->setString(text); }

    Color getShade() const override { return isPressed() ? Color{220, 212, 208} : Color::WHITE; }

private:
    Ref<Label> title;
};

/// Shows the left part of its picture.
class LoadingBar : public Widget {
public:
    float getPercent() const { return percent; }
    void setPercent(float value);

    void draw(Painter& painter) override;

private:
    float percent = 100;
};

}  // namespace engine
