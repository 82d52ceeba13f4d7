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
    /// The bomb as the wall and the cake's view show it, in `holder`: its clock "obj" with the needles and the badge,
    /// and beside that the cable and what sits in the nest.
    static void showFromAfar(Node* holder);

private:
    /// The small clock's needles, as the clock itself stands.
    static void showNeedles(Node* shortNeedle, Node* longNeedle);

    void cut();
    void showHen(bool onNest);
    void revealFlower();
};
