// The blue scale. In the hunt its needle is the clue for the long needle of the bomb's clock.
#pragma once

#include "Room/ObjectLayer.h"

class Scale : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Scale.csb";
    static constexpr Color BLUE{0, 0, 255};

    static Scale* createWithColor(Color color) { return make<Scale>(&Scale::initWithColor, color); }
    /// The colour is not applied: the drawing is blue already.
    bool initWithColor(Color color);
    void loadLayer() override;

    /// Either scale as a view shows it, in its node "clock": it wears the badge of the bomb's clock only while it is a
    /// clue, in the hunt. The first escape has no use for the clock.
    static void showBadge(Node* clock) { clock->child(ObjectName::ESCAPE)->setVisible(isBearHunt()); }
    /// The blue scale's needle, too, rests until the hunt, and then points where the clock's long needle belongs.
    static void showClue(Node* clock);
};
