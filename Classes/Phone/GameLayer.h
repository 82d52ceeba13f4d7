// The view that holds one of the phone's mini-games, from its title until the player leaves or wins.
#pragma once

#include "Engine/Physics.h"
#include "Room/ObjectLayer.h"

class GameLayer : public ObjectLayer {
public:
    enum class Game { Balloons = 1, Tiles = 2 };

    static constexpr auto LAYER_NAME = "GameLayer.csb";

    static GameLayer* createWithItemType(Game number) { return make<GameLayer>(&GameLayer::initWithItemType, number); }
    bool initWithItemType(Game number);
    /// Brings the room's music back.
    void close(std::function<void()> done) override;

    void touch(Vec2 location) override;
    void onContactBegin(engine::PhysicsContact& contact);
    /// Neither game cares how a contact was resolved.
    void onContactSolve(engine::PhysicsContact&) {}

private:
    bool isCoveredAt(Vec2 location) const;

    BaseLayer* game = nullptr;
};
