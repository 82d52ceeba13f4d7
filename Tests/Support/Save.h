// A saved game for a test to start from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Data/ConditionType.h"
#include "Data/ItemType.h"

/// The tutorial has always been seen.
struct Save {
    std::vector<ConditionType> complete = {};
    std::vector<ItemType> held = {};
    /// Spent items, and bears found.
    std::vector<ItemType> used = {};

    /// The same, on top of all that the first escape leaves behind. The hunt's three gifts are not added.
    Save inBearHunt() const;
    /// The files of the save folder, by name.
    std::map<std::string, std::string> files() const;
};
