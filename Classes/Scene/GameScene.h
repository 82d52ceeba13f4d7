// The play screen.
#pragma once

#include "Scene/ItemListLayer.h"
#include "Scene/Scene.h"

class GameScene : public Quorin::Scene {
public:
    static GameScene* create() { return make<GameScene>(); }

    const std::vector<Ref<BaseLayer>>& getObjectLayers() const { return objectLayers; }
    ItemListLayer* getItemListLayer() const { return nullptr; }
    void save() {}
    void hiddenButtons() {}
    void showButtons() {}
    void setTouchBlockEnabled(bool) {}
    void setVisibleAds(bool, bool) {}

private:
    std::vector<Ref<BaseLayer>> objectLayers;
};
