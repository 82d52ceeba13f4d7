// The room, with its four walls: the view at the bottom of the stack.
#pragma once

#include "Room/ObjectLayer.h"

class HomeLayer : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "HomeLayer.csb";

    static HomeLayer* create() { return make<HomeLayer>(); }
    bool init() override;
    void loadLayer() override;

private:
    enum Wall { FRONT, RIGHT, BACK, LEFT };

    /// The child whose name is the two parts joined, as "animal" and "1" are.
    Widget* on(Wall wall, std::string_view name, std::string_view suffix = "") const;

    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();

    void loadFrontObjects();
    void loadRightObjects();
    void loadBackObjects();
    void loadLeftObjects();
};
