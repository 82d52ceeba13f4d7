/*
 * Builds a small SVG drawing with the asset compiler, loads the resulting layout and checks how it
 * looks, how it answers taps and how its texts follow the language. The fixture's constructor does
 * the building, so show() finds Oven.csb among the assets, and drawnAt() turns a point of the
 * drawing into one of the screen. Broken layout files must give an empty root and one line in the
 * log.
 */
#include "AssetCompiler/Build.h"
#include "Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr auto OVEN = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 640 736">
  <g data-node="front">
    <rect width="640" height="736" fill="#fff"/>
    <g data-node="oven" data-kind="node" transform="translate(100 100)">
      <rect width="300" height="200" fill="#0f0"/>
      <g data-node="door" data-kind="button" data-tag="3" data-box="0 0 120 120">
        <rect x="20" y="20" width="80" height="30" fill="#00f"/>
        <text data-title="" x="60" y="100" text-anchor="middle" data-ja="あける">Open</text>
      </g>
      <rect data-node="lid" data-opacity="0" data-touch="" x="200" width="100" height="100"/>
      <rect data-node="needle" data-anchor="150 150" data-rotation="90" data-color="#ff0000"
            x="145" y="110" width="10" height="40" fill="#fff"/>
    </g>
    <text data-node="label" data-kind="text" x="600" y="500" text-anchor="end" data-ko="오븐">Oven</text>
    <rect data-node="sign" data-lang="en ko" data-visible="false" width="10" height="10"/>
    <rect data-node="sign" data-lang="ja" width="20" height="10"/>
  </g>
</svg>)svg";

class Layouts : public Stage {
protected:
    Layouts() {
        assets.write("source/Art/layouts/Oven.svg", OVEN);
        EXPECT_THAT(assets::build(assets / "source", assets.path(), "").errors, testing::IsEmpty());
    }

    /// Placed as a view is, 200 above the bottom of the screen.
    static Node* show(const std::string& file) {
        director().files().addSearchPath("res/ObjectLayers");
        director().files().addSearchPath("res/ObjectLayers/Images");
        Node* root = loadLayout(file);
        add({0, 200, 640, 736})->addChild(root);
        return root;
    }

    /// Where a point of the drawing lies on the screen.
    static Vec2 drawnAt(float x, float y) { return {x, 936 - y}; }
};

TEST_F(Layouts, ADrawingShowsAndTakesTapsWhereItWasDrawn) {
    Node* oven = show("Oven.csb")->child("front")->child("oven");
    oven->childByTag<Button>(3)->onTap(note("door"));
    oven->child<Widget>("lid")->onTap(note("lid"));

    EXPECT_EQ(seenAt(drawnAt(5, 730)), Color::WHITE);
    EXPECT_EQ(seenAt(drawnAt(121, 121)), BLUE);
    EXPECT_EQ(seenAt(drawnAt(118, 118)), GREEN);
    EXPECT_EQ(seenAt(drawnAt(350, 150)), GREEN) << "the lid starts transparent";
    // Upright, the needle would cover x 245 to 255 and y 210 to 250 of the drawing. Turned by 90
    // about (250, 250) it reaches from x 250 to 290, and there its white is tinted red.
    EXPECT_EQ(seenAt(drawnAt(285, 250)), Color::RED) << "the needle, tinted and turned about its anchor";

    // (102, 218) lies in the door's box of 120 by 120 but outside its picture, and (222, 150) just
    // beyond the box. The transparent lid still takes its tap; the needle takes none.
    for (const Vec2 point : {drawnAt(102, 218), drawnAt(222, 150), drawnAt(350, 150), drawnAt(285, 250)})
        host->tap(point);
    EXPECT_EQ(notes, "door lid");
}

TEST_F(Layouts, TextsAndNodesFollowTheLanguageAndFallBackOnEnglish) {
    const struct {
        Language language;
        std::string title, label;
        bool signShows;
    } cases[] = {{Language::English, "Open", "Oven", false},
                 {Language::Japanese, "あける", "Oven", true},
                 {Language::Korean, "Open", "오븐", false}};
    for (const auto& [language, title, text, signShows] : cases) {
        start(language);
        Node* front = show("Oven.csb")->child("front");
        const Label* label = front->child<Label>("label");
        EXPECT_EQ(front->child("oven")->child<Button>("door")->getTitle(), title);
        EXPECT_EQ(label->getString(), text);
        // The text is anchored at its end, so its right edge stays at 600 whatever its length.
        EXPECT_FLOAT_EQ(label->getScreenBox().right(), 600);
        EXPECT_EQ(front->child("sign")->isVisible(), signShows);
        // These are oven, label and one sign; the sign drawn for other languages is left out.
        EXPECT_EQ(front->getChildren().size(), 3u);
    }
}

TEST_F(Layouts, AMissingOrCorruptFileIsReportedByNameAndGivesAnEmptyRoot) {
    std::string alien = assets.read("res/ObjectLayers/Oven.csb");
    assets.write("Torn.csb", alien.substr(0, alien.size() / 2));
    // Torn.csb has to be written before this, since replace() changes alien in place.
    assets.write("Alien.csb", alien.replace(alien.find("button"), 6, "slider"));
    assets.write("Bare.csb", "{}");

    for (const std::string file : {"Absent.csb", "Torn.csb", "Alien.csb", "Bare.csb"}) {
        EXPECT_TRUE(show(file)->getChildren().empty());
        EXPECT_THAT(log.take(), ElementsAre(testing::HasSubstr("layout " + file)));
    }
}

}  // namespace
}  // namespace engine
