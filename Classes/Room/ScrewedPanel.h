// Something that is held shut by screws, which the player takes out one by one with a screwdriver.
#pragma once

#include "Room/ObjectLayer.h"

/// The screws are named from "1" up. Which of them are still in is a static of each view's class, and is not saved:
/// only the spent screwdriver records that all are out.
class ScrewedPanel : public ObjectLayer {
public:
    /// For the views that see the panel from afar: shows those numbered children of `holder` whose screws are in.
    static void showScrews(Node* holder, const std::vector<bool>& screwsIn, ItemType screwdriver);

protected:
    /// For how long the panel takes to come off.
    static constexpr float OPENING_SECONDS = 2;

    bool initPanel(const std::string& layerName, std::vector<bool>& screwFlags, ItemType screwdriver);
    /// The last screw is out. The sound and the pause in the input are seen to.
    virtual void removePanel() = 0;

private:
    void setupScrew(Widget* screw);
    bool isOpen() const;

    std::vector<bool>* screwsIn = nullptr;
    ItemType driver = ItemType::None;
};
