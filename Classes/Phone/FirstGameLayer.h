// The balloon game. The angel shoots where the player taps, until the last balloon lets the present fall.
#pragma once

#include "Engine/Physics.h"
#include "Phone/MiniGame.h"

class FirstGameLayer : public MiniGame {
public:
    static constexpr auto LAYER_NAME = "FirstGameLayer.csb";
    static constexpr auto MESSAGE_EN = "Hit by tapping!";
    /// The angel, shooting and resting.
    static constexpr auto PLAYER_1 = "angel1.png", PLAYER_2 = "angel2.png";
    static constexpr int BALLOON_COUNT = 21;

    static FirstGameLayer* create() { return make<FirstGameLayer>(); }
    bool init() override;

    /// Shoots.
    void touch(Vec2 location) override;
    /// An arrow has met a balloon.
    void onContactBegin(engine::PhysicsContact& contact);

private:
    enum Category : uint32_t { SPENT = 0, ARROW = 1, BALLOON = 2 };

    static void setupObejct(Node* node, Category category, Category collision, Category contactTest);
    void launchBox();
    void setup() override;
    void pop(Node* balloon);
    void clearAnimation();
    void close() { leave(0.2f); }

    Widget *angel = nullptr, *box = nullptr;
    int score = 0;
    bool playing = false;
};
