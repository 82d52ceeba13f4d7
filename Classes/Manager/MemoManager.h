// Brings out the memo pad, at the moments when that is allowed.
#pragma once

#include "Common/EngineNames.h"

class MemoLayer;

class MemoManager : public engine::Object {
public:
    /// The name by which a scene's pad is found again.
    static constexpr auto PAD_NAME = "MemoLayer";

    static MemoManager* getInstance() { return director().instance<MemoManager>(); }

    /// Opens the pad if it is enabled.
    void show() {
        if (enabled) open();
    }
    /// Opens it in any case, as the menu's button does. A scene keeps its pad once it has one, and with it the drawing.
    void open();
    /// The pad closes itself.
    void close() {}

    /// Off outside the game scene, and while the tutorial or the menu is open.
    bool enabled = false;
    /// The pad that was opened last.
    WeakRef<MemoLayer> memoLayer;
};
