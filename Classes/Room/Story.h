// How far the player has come, in the words that the views use.
#pragma once

#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"

bool isComplete(ConditionType condition);
/// Saves at once.
void complete(ConditionType condition);

/// Stays true after the item has been used.
bool isGot(ItemType item);
bool isUsed(ItemType item);
/// The item selected in the bar.
ItemType heldItem();
/// Takes the item out of the bar for good, and saves.
void spend(ItemType item);
/// Hands over an item or a bear, which the zoom then shows, and saves.
void give(ItemType reward);
/// Spends and gives in one save, so that no kill can leave the player with neither.
void trade(ItemType spent, ItemType reward);

/// After the first escape the room changes, and the game becomes a hunt for nine bears.
bool isBearHunt();

template <class T>
T byScenario(T escape, T bearHunt) {
    return isBearHunt() ? bearHunt : escape;
}
