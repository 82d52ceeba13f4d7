// Any one of the six mannequins. What they wear is the red box's clue; in the bear hunt two of them hold an arrow.
#pragma once

#include "Room/ObjectLayer.h"

class Mannequin : public ObjectLayer {
public:
    /// By where it stands. The layout has a numbered outfit for each.
    enum class MannequinType {
        BlueScaleLeft = 0,
        BlueScaleRight = 1,
        RedScaleRight = 2,
        RedScaleLeft = 3,
        DragonRoomRight = 4,
        DragonRoomLeft = 5,
        Spare = 6,
    };

    static constexpr auto LAYER_NAME = "Mannequin.csb";

    static Mannequin* createWithType(MannequinType type) { return make<Mannequin>(&Mannequin::initWithType, type); }
    bool initWithType(MannequinType type);
};
