// The toy bomb by the wedding cake. A hen sits on it, over an egg or, in the bear hunt, a flower.
#pragma once

#include "Room/ObjectLayer.h"

class Bomb : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Bomb.csb";

    static Bomb* create() { return make<Bomb>(); }
    bool init() override;
    void loadLayer() override;

    /// The hen lays it when the alarm startles her.
    static bool hasEgg() { return isUsed(ItemType::Nipper) && !isGot(ItemType::BombEgg); }

private:
    void cut();
    void showHen(bool onNest);
    void showNeedles();
    void revealFlower();
};
