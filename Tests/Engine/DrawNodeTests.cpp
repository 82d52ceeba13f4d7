/*
 * Draws ink on a 200 by 100 DrawNode in the scene and compares the colours seen on the screen. One
 * test checks the outline and clipping of strokes, the other that a revert and a clear uncover
 * what lay below.
 */
#include "Engine/DrawNode.h"
#include "Stage.h"

namespace engine {
namespace {

class Sketching : public Stage {
protected:
    Sketching() { scene()->addChild(sheet); }

    DrawNode* sheet = DrawNode::create({200, 100});
};

TEST_F(Sketching, ASegmentHasItsRadiusAndRoundEndsAndStopsAtTheEdge) {
    sheet->drawSegment({50, 30}, {900, 30}, 10, GREEN);
    sheet->drawDot({-500, 2000}, 10, GREEN);
    // The stroke runs along y 30 with radius 10: (41, 30) is 9 from its start and inked, while
    // (41, 38) is about 12 away and only a square end would reach it. (0, 29) would catch ink that
    // ran past the right edge into a neighbouring row.
    const std::pair<Vec2, bool> samples[] = {{{100, 38}, true},  {{100, 41}, false}, {{41, 30}, true},
                                             {{41, 38}, false},  {{199, 30}, true},  {{0, 29}, false},
                                             {{100, 70}, false}, {{0, 99}, false}};
    for (const auto& [point, inked] : samples) {
        EXPECT_EQ(seenAt(point), inked ? GREEN : Color::BLACK) << testing::PrintToString(point);
    }
}

TEST_F(Sketching, TakingInkBackUncoversWhatLayBelowOnTheScreenToo) {
    sheet->drawSegment({10, 10}, {190, 90}, 3, GREEN);
    const auto before = host->screenshot().pixels;
    const auto checkpoint = sheet->checkpoint();
    const Frame shown = director().paint();

    sheet->drawSegment({10, 90}, {190, 10}, 15, Color::WHITE);
    sheet->drawDot({100, 50}, 5, BLUE);
    EXPECT_NE(director().paint(), shown) << "or the host would skip the frame";
    EXPECT_EQ(seenAt({100, 50}), BLUE);

    sheet->revertTo(checkpoint);
    EXPECT_TRUE(host->screenshot().pixels == before);

    sheet->clear();
    EXPECT_EQ(seenAt({100, 50}), Color::BLACK);
    // New ink after the clear must not bring the old strokes back.
    sheet->drawDot({5, 95}, 2, BLUE);
    EXPECT_EQ(seenAt({100, 50}), Color::BLACK);
}

}  // namespace
}  // namespace engine
