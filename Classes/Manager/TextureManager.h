// Decodes the room's pictures while the title is showing, so that the first steps into it do not stall.
#pragma once

#include "Common/EngineNames.h"

class TextureManager : public engine::Object {
public:
    static TextureManager* getInstance() { return director().instance<TextureManager>(); }
    bool init() override;

    void loadResource(const std::string& name);

private:
    void didLoadResource();

    int loadedCount = 0;
};
