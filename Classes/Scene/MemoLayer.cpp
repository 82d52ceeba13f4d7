/*
 * Offers a sheet that can be drawn on with a finger and typed on, and that slides in from the
 * right. A touch becomes a stroke of segments or a single dot, and each ended stroke leaves a
 * checkpoint for undoing. Typed text goes from the edit box to a label when editing ends, and
 * drawing is locked in the meantime. Closing only hides the pad, so its ink and text are still
 * there at the next show().
 */
#include "Scene/MemoLayer.h"

#include "Constants/ObjectConstants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Room/Staging.h"

namespace {

// Put away, the pad lies 640 units to the right of its shown place.
constexpr Vec2 SHOWN{0, 0}, PUT_AWAY{640, 0};
constexpr float SLIDE_SECONDS = 0.3f, PAPER_VOLUME = 0.7f;
constexpr float TOOL_PANEL_Y = -100, TRASH_REST_SECONDS = 1;

/// Radii. The eraser is a broad white pen.
constexpr float PENCIL_WIDTH = 3, ERASER_WIDTH = 15;
/// What a segment adds to the count in the log.
constexpr int LINE_WIDTH = 2;
constexpr int INK_Z_ORDER = 20, COVER_Z_ORDER = 110;

constexpr Size BOX_SIZE{640, 250}, TEXT_AREA{630, 2272};
constexpr float BOX_TOP = 1126, TEXT_TOP = 1116, FONT_SIZE = 30;
/// The paper above the tools.
constexpr float TALLEST_TEXT = 936;
constexpr size_t MAX_CHARACTERS = 1000;
constexpr int BOX_TAG = -2;
constexpr float COVER_FADE_SECONDS = 0.2f, UNLOCK_DELAY = 0.1f;

}  // namespace

bool MemoLayer::init() {
    if (!BaseLayer::init()) return false;
    setName(MemoManager::PAD_NAME);
    addChild(root = loadLayout(LAYER_NAME));
    toolPanel = root->child(ObjectName::OBJ);
    canvas = root->child(ObjectName::BACK);
    memoLabel = root->child<Label>(ObjectName::LABEL);
    editCover = root->child(ObjectName::CLOSE);
    penMarker = toolPanel->child(ObjectName::IMAGE);

    toolPanel->setPositionY(TOOL_PANEL_Y);
    canvas->addChild(ink = engine::DrawNode::create(canvas->getContentSize()), INK_Z_ORDER);
    penColor = Color::BLACK;
    penWidth = PENCIL_WIDTH;
    createEditBox();
    setupButtons();

    setPosition(PUT_AWAY);
    setVisible(false);
    // show() returns at once for a visible pad, so the pad has to be hidden and moved aside first.
    show();
    return true;
}

void MemoLayer::createEditBox() {
    editBox = engine::EditBox::create(BOX_SIZE, "white.jpg");
    editBox->setAnchorPoint({0, 1});
    editBox->setPosition({0, BOX_TOP});
    editBox->setMaxLength(MAX_CHARACTERS);
    editBox->setFontSize(FONT_SIZE);
    editBox->setFontColor(Color::BLACK);
    editBox->setDelegate(this);
    editBox->setTag(BOX_TAG);
    editBox->setVisible(false);
    canvas->addChild(editBox);

    memoLabel->markAsTyped();
    memoLabel->setTextArea(TEXT_AREA);
    memoLabel->setPositionY(TEXT_TOP);
    editCover->setGlobalZOrder(COVER_Z_ORDER);
    editCover->setLocalZOrder(COVER_Z_ORDER);
}

void MemoLayer::setupButtons() {
    const auto tool = [this](const char* name) { return toolPanel->child<Button>(name); };
    const auto offerPen = [this](Button* button, Color color, float width) {
        // Colour, width and button are captured by value, because the handler outlives this call.
        setWidgetEvent(button, [=, this] {
            penColor = color;
            penWidth = width;
            penMarker->setPosition(button->getPosition());
        });
    };
    offerPen(tool(ObjectName::BLACK), Color::BLACK, PENCIL_WIDTH);
    // White ink covers what lies below it and does not remove it, so erasing is a stroke like any
    // other and can be undone.
    offerPen(tool(ObjectName::WHITE), Color::WHITE, ERASER_WIDTH);
    setWidgetEvent(tool(ObjectName::LABEL), [this] { editBox->beginEditing(); });
    setWidgetEvent(tool(ObjectName::BACK), [this] { remove(); });
    setWidgetEvent(trashButton = tool(ObjectName::TRASH), [this] { removeAll(); });
    setWidgetEvent(tool(ObjectName::CLOSE), [this] { close(); });
}

void MemoLayer::show() {
    // The pad also counts as visible while close() is still sliding it away, so a call during that
    // time does nothing.
    if (isVisible()) return;
    blockInput(SLIDE_SECONDS);
    AdManager::getInstance()->hideNativeMovie();
    GameManager::isTouch = true;
    root->setOpacity(0);
    root->run(easeInOut(fadeIn(SLIDE_SECONDS)));
    setVisible(true);
    run(sequence({easeInOut(moveTo(SLIDE_SECONDS, SHOWN)), call([] { GameManager::isTouch = false; })}));
    playEffect(Sound::PAPER, PAPER_VOLUME);
}

void MemoLayer::close() {
    playEffect(Sound::PAPER, PAPER_VOLUME);
    blockInput(SLIDE_SECONDS);
    AdManager::getInstance()->showPanelView();
    root->run(easeInOut(fadeOut(SLIDE_SECONDS)));
    run(sequence({easeInOut(moveTo(SLIDE_SECONDS, PUT_AWAY)), call([this] { setVisible(false); })}));
}

bool MemoLayer::onTouchBegan(Vec2 location) {
    // The checkpoint is taken before any ink is added. Assigning the whole stroke also drops the
    // last point and the count of the previous one.
    stroke = {.before = ink->checkpoint(), .touchStart = location};
    return claimsTouch(location);
}

void MemoLayer::onTouchMoved(Vec2 location) {
    // The first move only sets the last point. Moves to A, B and C draw AB and BC, and the count
    // becomes 4. The point is also followed while drawing is locked, so unlocking does not draw a
    // long line from an old place.
    if (stroke.lastPoint && location != stroke.touchStart && !drawingLocked) {
        ink->drawSegment(*stroke.lastPoint, location, penWidth, penColor);
        stroke.touchDrawCount += LINE_WIDTH;
    }
    stroke.lastPoint = location;
}

void MemoLayer::onTouchEnded(Vec2 location) {
    // A count of 0 means that no segment was drawn, as after a plain tap, so the touch leaves a
    // dot.
    if (stroke.touchDrawCount == 0 && !drawingLocked) ink->drawDot(location, penWidth, penColor);
    endStroke();
}

void MemoLayer::endStroke() {
    // The step holds the state before the stroke, so one undo takes back the whole stroke, however
    // many segments it has.
    undoSteps.push_back(stroke.before);
    Log::debug("count %d", stroke.touchDrawCount);
    Log::debug("draw count %d", strokeCount());
}

// Undoing concerns the ink alone; typed text stays.
void MemoLayer::remove() {
    Log::debug("%d", strokeCount());
    if (undoSteps.empty()) return;
    ink->revertTo(undoSteps.back());
    undoSteps.pop_back();
}

void MemoLayer::removeAll() {
    memoLabel->setString("");
    editBox->setText("");
    playEffect(Sound::TRASH);
    trashButton->setTouchEnabled(false);
    trashButton->run(after(TRASH_REST_SECONDS, [this] { trashButton->setTouchEnabled(true); }));
    Log::debug("%d", strokeCount());
    ink->clear();
    // The checkpoints belong to ink that has just been cleared, so they go with it, and emptying
    // the pad cannot be undone.
    undoSteps.clear();
}

void MemoLayer::editBoxEditingDidBegin(engine::EditBox*) {
    setEditing(true);
    editCover->setOpacity(0);
    editCover->run(fadeIn(COVER_FADE_SECONDS));
    drawingLocked = true;
}

// The label shrinks only if its text is taller than 936: a height of 1872 gives a scale of 0.5,
// while 500 gives 936 / 936 = 1. The maximum also rules out a division by zero for an empty text.
void MemoLayer::editBoxEditingDidEnd(engine::EditBox*) {
    setEditing(false);
    memoLabel->setString(editBox->getText());
    // Measured as it is wrapped, or the end of a long memo would lie under the tools.
    memoLabel->setScale(TALLEST_TEXT / std::max(TALLEST_TEXT, memoLabel->getTextSize().height));
    // The lock outlasts the editing by 0.1 seconds, so a touch that ends within that time leaves
    // no dot.
    run(after(UNLOCK_DELAY, [this] { drawingLocked = false; }));
}

// The box and the label show the same text, so only one of them is visible at a time.
void MemoLayer::setEditing(bool editing) {
    editBox->setVisible(editing);
    editCover->setVisible(editing);
    memoLabel->setVisible(!editing);
}
