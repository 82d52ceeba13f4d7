/*
 * Lets the player take out screws with the selected driver until none is left, then removes the
 * panel. The flags belong to the caller and are changed in place through a pointer, so they must
 * outlive the view.
 */
#include "Room/ScrewedPanel.h"

#include <algorithm>

namespace {

constexpr float UNSCREW_SECONDS = 0.5f;

}  // namespace

void ScrewedPanel::showScrews(Node* holder, const std::vector<bool>& screwsIn, ItemType screwdriver) {
    for (size_t i = 0; i < screwsIn.size(); ++i) {
        // Flag 0 belongs to child "1". A used driver hides all the screws whatever the flags say,
        // since these start afresh with the program.
        holder->child(std::to_string(i + 1))->setVisible(screwsIn[i] && !isUsed(screwdriver));
    }
}

bool ScrewedPanel::initPanel(const std::string& layerName, std::vector<bool>& screwFlags, ItemType screwdriver) {
    if (!initCloseUp(layerName)) return false;
    screwsIn = &screwFlags;
    driver = screwdriver;
    showScrews(front(), screwFlags, driver);
    for (int number = 1; number <= int(screwFlags.size()); ++number) {
        widget(number)->setTag(number);
        setupScrew(widget(number));
    }
    return true;
}

void ScrewedPanel::setupScrew(Widget* screw) {
    onItemUsed(screw, driver, [this, screw] {
        playEffect(Sound::SCWREW, 0.5f);
        ignoreInput(UNSCREW_SECONDS);
        screw->setTouchEnabled(false);
        screw->run(fadeOut(UNSCREW_SECONDS));
        (*screwsIn)[screw->getTag() - 1] = false;
        // Of four screws, the first three taken out end here.
        if (!isOpen()) return;

        removePanel();
        spend(driver);
        playEffectAfter(OPENING_SECONDS, Sound::GREATE);
        hideButtons(OPENING_SECONDS);
        blockInput(OPENING_SECONDS);
    });
}

bool ScrewedPanel::isOpen() const { return std::ranges::count(*screwsIn, true) == 0; }
