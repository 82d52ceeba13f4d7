/*
 * Turns the touches that the dispatcher offers into phases for a widget's handler, and draws
 * labels and bars. `tracking` is set from a claimed beginning until the end, a cancellation or the
 * widget being switched off, and without it later events are dropped. A label measures its text
 * whenever something that shapes it changes, but renders it only when it is next visible.
 */
#include "Widget.h"

#include <algorithm>

#include "Director.h"
#include "Painter.h"

namespace engine {

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled = enabled;
    // Only ever clears it: switching touches on again does not resume a touch that was under way.
    tracking &= enabled;
}

void Widget::onTap(std::function<void()> action) {
    setTouchHandler([action = std::move(action)](TouchPhase phase) {
        if (phase == TouchPhase::Ended) action();
    });
}

bool Widget::claimsTouch(Vec2 location) const {
    // The location is taken back into the widget's own space, so the test also holds when the
    // widget is moved, scaled or turned.
    return touchEnabled && isShown() && getContentRect().contains(toScreen().inverse()(location));
}

bool Widget::onTouchBegan(Vec2 location) {
    if (!claimsTouch(location)) return false;
    tracking = fingerInside = true;
    notify(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(Vec2 location) {
    if (!tracking) return;
    fingerInside = claimsTouch(location);
    notify(TouchPhase::Moved);
}

void Widget::onTouchEnded(Vec2 location) {
    // `tracking` is cleared first, so that the handler already finds the widget released and no
    // second ending can follow.
    if (std::exchange(tracking, false)) notify(claimsTouch(location) ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Widget::onTouchCancelled(Vec2) {
    if (std::exchange(tracking, false)) notify(TouchPhase::Cancelled);
}

void Widget::notify(TouchPhase phase) {
    // A copy, because a handler may replace itself.
    if (const TouchHandler handler = touchHandler) handler(phase);
}

Label* Label::create(const std::string& text, float fontSize) {
    Label* label = make<Label>();
    label->setAnchorPoint({0.5f, 0.5f});
    // Measures even the empty text, which matters if `text` is empty too: `setString` then sees no
    // change and does not measure.
    label->setFontSize(fontSize);
    label->setString(text);
    return label;
}

void Label::setString(const std::string& value) {
    if (std::exchange(text, value) != value) measure();
}

void Label::setFontSize(float value) {
    fontSize = value;
    measure();
}

void Label::setAlignment(float value) {
    alignment = value;
    measure();
}

void Label::setTextArea(Size value) {
    textArea = value;
    measure();
}

void Label::measure() {
    textSize = text.empty() ? Size() : director().graphics().measureText(text, style());
    setContentSize(textArea == Size() ? textSize : textArea);
    // The old rendering no longer fits the text or its style. `draw` makes a new one.
    rendered = nullptr;
}

void Label::draw(Painter& painter) {
    // Heights count from the bottom: text 30 high in a box of 100 starts at 70, and so touches the
    // top.
    const Rect area = Rect::at({0, getContentSize().height - textSize.height}, textSize);
    if (!painter.shows(area)) return;
    Graphics& graphics = director().graphics();
    if (!rendered) rendered = graphics.upload(graphics.renderText(text, style()));
    // The colour is applied while drawing, so a new one needs no new rendering.
    painter.draw(rendered, area, textColor);
}

Label* Button::getTitleLabel() {
    if (!title) {
        title = Label::create("", 30);
        title->setPosition(getContentRect().middle());
        addChild(title, 1);
    }
    return title;
}

void LoadingBar::setPercent(float value) { percent = std::clamp(value, 0.0f, 100.0f); }

void LoadingBar::draw(Painter& painter) {
    // At 25 percent, a bar 200 wide shows its left 50. The picture is cut off, not squeezed.
    painter.clipTo({0, 0, getContentSize().width * percent / 100, getContentSize().height});
    Sprite::draw(painter);
}

}  // namespace engine
