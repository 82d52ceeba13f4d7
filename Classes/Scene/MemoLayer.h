// The memo pad: a sheet of paper that slides over the play screen, to draw on and to type on.
#pragma once

#include <optional>

#include "Common/BaseLayer.h"
#include "Engine/DrawNode.h"
#include "Engine/EditBox.h"

/// Between openings it waits, hidden, on its scene. Nothing of it is saved.
class MemoLayer : public BaseLayer, private engine::EditBoxDelegate {
public:
    static constexpr auto LAYER_NAME = "MemoLayer.csb";

    /// It slides in by itself.
    static MemoLayer* create() { return make<MemoLayer>(); }
    bool init() override;

    void show();
    void close();
    /// Takes back the last stroke.
    void remove();
    /// Clears the drawing and the text.
    void removeAll();

    bool claimsTouch(Vec2) const override { return isVisible(); }
    bool onTouchBegan(Vec2 location) override;
    void onTouchMoved(Vec2 location) override;
    void onTouchEnded(Vec2 location) override;
    void onTouchCancelled(Vec2) override { endStroke(); }

private:
    /// Everything drawn between one touch's beginning and its end.
    struct Stroke {
        engine::DrawNode::Checkpoint before = 0;
        Vec2 touchStart = {};
        std::optional<Vec2> lastPoint = {};
        int touchDrawCount = 0;
    };

    void createEditBox();
    void setupButtons();
    void endStroke();
    int strokeCount() const { return int(undoSteps.size()); }
    void editBoxEditingDidBegin(engine::EditBox*) override;
    void editBoxEditingDidEnd(engine::EditBox*) override;
    void setEditing(bool editing);

    Node *root = nullptr, *toolPanel = nullptr, *canvas = nullptr, *editCover = nullptr, *penMarker = nullptr;
    Button* trashButton = nullptr;
    Label* memoLabel = nullptr;
    engine::EditBox* editBox = nullptr;
    engine::DrawNode* ink = nullptr;

    Color penColor;
    float penWidth = 0;
    bool drawingLocked = false;
    Stroke stroke;
    /// The sheet as it was before each stroke.
    std::vector<engine::DrawNode::Checkpoint> undoSteps;
};
