// The dragon. Given a magic stone, it coughs up a chocolate egg.
#pragma once

#include "Room/ObjectLayer.h"

class Dragon : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Dragon.csb";

    static Dragon* create() { return make<Dragon>(); }
    bool init() override;
    void loadLayer() override;

private:
    void action(ItemType stone);
    static void throwEgg(Node* egg);
    static void setupObejct(Node* node, uint32_t category, uint32_t collisionMask, uint32_t contactMask);
};
