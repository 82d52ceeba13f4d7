// The table: the dough, the board game, the egg, the cotton-candy box and the sweater.
#pragma once

#include "Room/ObjectLayer.h"

class Table : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Table.csb";

    static Table* create() { return make<Table>(); }
    bool init() override;
    void loadLayer() override;
};
