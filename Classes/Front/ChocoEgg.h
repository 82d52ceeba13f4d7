// The chocolate egg on the table. It breaks open when its lock is solved, and holds a magic stone.
#pragma once

#include "Room/ObjectLayer.h"

class ChocoEgg : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "ChocoEgg.csb";

    static ChocoEgg* create() { return make<ChocoEgg>(); }
    bool init() override;
    void loadLayer() override;

    // For the table and the room, which show the egg too.
    static bool isSolved();
    static bool isBroken();
    static bool showsStone();
    /// The lock on the stand, with the emblem of this scenario's lock, stays until that lock is solved.
    static void showLock(Node* lock);

private:
    void open();
};
