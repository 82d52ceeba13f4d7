// The game just after its launch, for tests that call the managers directly.
#pragma once

#include <gmock/gmock.h>

#include "GameApplication.h"
#include "Host/Headless/Headless.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Support/FaultyStorage.h"
#include "Support/LogLines.h"

class Launched : public testing::Test {
protected:
    Launched() { restart(); }

    /// A kill and a new launch on the same saves.
    void restart(host::Headless::Options options = {}) {
        host.reset();
        storage.mend();
        GameManager::isTouch = false;
        options.storage = &storage;
        host.emplace(options);
        host->launch(game);
    }

    static CsvManager* tables() { return CsvManager::getInstance(); }
    static ProgressManager* progress() { return ProgressManager::getInstance(); }
    static SceneManager* scenes() { return SceneManager::getInstance(); }
    static Item* item(ItemType id) { return ItemManager::getInstance()->getItem(id); }
    static bool holds(ConditionType id) { return progress()->getCondition(id)->isComplate(); }

    std::string packaged(const std::string& table) const { return storage.readAsset("res/CsvData/" + table).value(); }
    /// Takes effect when the table is next loaded.
    void package(const std::string& table, const std::string& bytes) {
        storage.extraAssets["res/CsvData/" + table] = bytes;
    }

    LogLines logged;
    FaultyStorage storage;
    GameApplication game;
    std::optional<host::Headless> host;
};
