// The tile game. Each tap turns a square of chocolate, until together they show the angel.
#pragma once

#include "Phone/MiniGame.h"

class SecondGameLayer : public MiniGame {
public:
    static constexpr auto LAYER_NAME = "SecondGameLayer.csb";
    static constexpr int TILE_COUNT = 25;

    static SecondGameLayer* create() { return make<SecondGameLayer>(); }
    bool init() override;
    /// Wiggles a wrong tile for a player who has stopped tapping.
    void update(float dt) override;

private:
    void setupButton(Widget* tile);
    void setup() override { playing = true; }
    void turn(Widget* tile);
    /// Null if there is none.
    Widget* firstWrongTile() const;
    bool isCorrect() const { return !firstWrongTile(); }
    void clearAnimation();
    void close();

    std::vector<Widget*> tiles;
    /// Seconds since the last turn or hint.
    float idleTime = -1;
    bool playing = false;
};
