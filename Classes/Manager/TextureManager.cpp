/*
 * Requests every picture named in the preload table and counts those that have arrived. `init`
 * does not wait for them, so its return does not mean that they are loaded.
 */
#include "Manager/TextureManager.h"

#include "Common/CsvData.h"
#include "Engine/TextureCache.h"

namespace {

// The asset compiler writes this table from Assets/Art/preload.txt.
constexpr auto PRELOAD_TABLE = "FileName.csv", PRELOAD_COLUMN = "fileName";

}  // namespace

bool TextureManager::init() {
    const CsvData* table = CsvData::create(PRELOAD_TABLE);
    // An empty table is no failure: there is just nothing to load.
    if (table->getCount() == 0) return true;
    for (const std::string& name : table->getValues(PRELOAD_COLUMN)) loadResource(name);
    return true;
}

void TextureManager::loadResource(const std::string& name) {
    director().textures().loadAsync(name, [this](const engine::Texture&) { didLoadResource(); });
}

void TextureManager::didLoadResource() { Log::debug("%d", ++loadedCount); }
