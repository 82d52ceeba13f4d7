/*
 * Tests the asset build from drawing to built file: each test writes small drawings, runs the
 * build, and looks at the errors, the number of drawings redone and the files that come out. The
 * fixture begins with two layouts that share one props file, a ball whose colour can change and a
 * brick that stays the same, so a test can see how far a change reaches.
 */
#include <set>

#include "Studio.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The brick is the same for every colour. A new colour thus changes the file that both layouts
// refer to, but the look of just one of them.
std::string props(const std::string& ballColor) {
    return R"(<defs><circle id="ball" r="9" fill=")" + ballColor +
           R"("/><rect id="brick" width="9" height="9"/></defs>)";
}

std::string showing(const std::string& prop) {
    return R"(<use data-node="it" x="50" y="50" href="../props/toys.svg#)" + prop + R"("/>)";
}

class AssetBuild : public Studio {
protected:
    AssetBuild() {
        draw("props/toys.svg", props("red"));
        draw("layouts/Ball.svg", showing("ball"));
        draw("layouts/Brick.svg", showing("brick"));
    }

    // Needs a build before it, as listing a folder that does not exist throws. The set puts the
    // files in a fixed order, which a folder listing does not promise.
    std::set<fs::path> cutPictures() const {
        const fs::directory_iterator files(folder / "built/res/ObjectLayers/Images");
        return {begin(files), end(files)};
    }
};

TEST_F(AssetBuild, NamesTheFileAndTheNodeThatBreakARule) {
    const struct {
        // The node is where the complaint should point: to the toy for a fault of its own, but to
        // its parent "front" if its children clash or are drawn in the wrong order.
        std::string content, node, complaint;
    } cases[] = {
        {R"(<use data-node="toy" href="../props/toys.svg#kite"/>)", "front/toy", "unknown prop"},
        {R"svg(<g data-node="toy"><rect fill="url(../props/none.svg#dots)"/></g>)svg", "front/toy", "unknown prop"},
        {R"(<g data-node="toy" data-tuoch=""/>)", "front/toy", "data-tuoch"},
        {R"(<g data-node="toy"><rect data-touch=""/></g>)", "front/toy", "misplaced attribute data-touch"},
        {R"(<g data-node="toy"/><g><g data-node="toy"/></g>)", "front", "two children are named \"toy\""},
        {R"(<g data-node="a" data-lang="en ja"/><g data-node="a" data-lang="ja"/>)", "front", "two children"},
        {R"(<g data-node="toy"/><g><circle r="4"/></g>)", "front", "drawn after the child node \"toy\""},
        {R"(<svg data-node="toy"><g data-node="lost"/></svg>)", "front/toy", "only a <g>"},
        {R"(<g data-node="toy" data-kind="lever"/>)", "front/toy", "unknown kind"},
        {R"(<g data-node="toy" data-kind="node" data-touch=""/>)", "front/toy", "cannot take touches"},
        {R"(<g data-node="toy" data-kind="particles"/>)", "front/toy", "data-file"},
        {R"(<g data-node="toy" data-box="0 0 10"/>)", "front/toy", "data-box takes 4"},
        {R"(<g data-node="toy" data-opacity="0.5"/>)", "front/toy", "data-opacity"},
        {R"(<g data-node="toy" data-density="0"/>)", "front/toy", "data-density"},
        {R"(<g data-node="toy" data-color="#12345g"/>)", "front/toy", "#rrggbb"},
        {R"(<g data-node="toy" data-lang="fr"/>)", "front/toy", "unknown language"},
        {R"(<g data-node="toy" data-include="Bad.svg"/>)", "front/toy", "includes itself"},
    };
    for (const auto& [content, node, complaint] : cases) {
        // Each case overwrites the last one's file, and ElementsAre() allows exactly one error, so
        // a complaint that outlived its drawing would fail the next case.
        draw("layouts/Bad.svg", R"(<g data-node="front">)" + content + "</g>");
        EXPECT_THAT(build().errors,
                    ElementsAre(AllOf(StartsWith("Art/layouts/Bad.svg: node \"" + node + '"'), HasSubstr(complaint))));
    }
    EXPECT_NE(built("ObjectLayers/Ball.csb"), "") << "the other drawings are built all the same";
}

TEST_F(AssetBuild, NamesAFileThatIsWrongAsAWhole) {
    const struct {
        std::string file, content, complaint;
    } cases[] = {
        {"layouts/Bad.svg", "<g>", "at byte"},
        {"layouts/Bad.svg", R"(<g id="a"/><g id="a"/>)", "two elements with the id \"a\""},
        {"layouts/Bad.svg", R"(<defs><g data-node="toy"/></defs>)", "\"toy\" lies inside a prop"},
        {"pictures/bad.svg", R"(<g data-file="a.png"/>)", "picture \"a.png\": needs a data-box"},
        {"pictures/bad.svg", R"(<g data-file="a.gif" data-box="0 0 9 9"/>)", "picture \"a.gif\""},
        {"pictures/bad.svg", R"(<g data-file="a.png" data-box="0 0 9 9"/><g data-file="a.png" data-box="0 0 5 5"/>)",
         "a.png is also built from"},
        {"preload.txt", "", "no drawing"},
    };
    for (const auto& [file, content, complaint] : cases) {
        draw(file, content);
        EXPECT_THAT(build().errors, ElementsAre(AllOf(StartsWith("Art/" + file), HasSubstr(complaint))));
        // The cases use different files, so one left behind would add its error to the next
        // case's.
        erase(file);
    }
}

TEST_F(AssetBuild, RedoesOnlyTheDrawingsThatAChangeShowsIn) {
    EXPECT_EQ(build().redone, 2);
    EXPECT_EQ(build().redone, 0);
    const std::string redBall = built("ObjectLayers/Ball.csb");

    draw("props/toys.svg", props("blue"));
    // Both layouts refer to the changed file, but only the ball looks different.
    EXPECT_EQ(build().redone, 1);
    EXPECT_NE(built("ObjectLayers/Ball.csb"), redBall);
    EXPECT_EQ(cutPictures().size(), 2u) << "the red ball's picture is gone";

    // Whichever picture comes first, the ball's or the brick's, a single layout uses it, so one
    // drawing is redone.
    fs::remove(*cutPictures().begin());
    EXPECT_EQ(build().redone, 1) << "a built file was lost";
    EXPECT_EQ(build("2").redone, 2) << "another compiler";
    // The text breaks off in the middle of a name. The compiler stays "2", so the damage alone
    // must cause the full rebuild.
    folder.write("built/manifest.json", "{\"Art/lay");
    EXPECT_EQ(build("2").redone, 2) << "a damaged manifest";
}

TEST_F(AssetBuild, ViewsShareAPictureUntilTheLastOfThemGoes) {
    draw("layouts/Twin.svg", showing("ball"));
    build();
    // Three layouts but two pictures, since Twin shows the same ball as Ball.
    EXPECT_EQ(cutPictures().size(), 2u);

    erase("layouts/Ball.svg");
    build();
    EXPECT_EQ(built("ObjectLayers/Ball.csb"), "");
    EXPECT_EQ(cutPictures().size(), 2u);

    erase("layouts/Twin.svg");
    build();
    // The brick's picture is left, now that no layout shows the ball.
    EXPECT_EQ(cutPictures().size(), 1u);
}

TEST_F(AssetBuild, TwoDrawingsOfOneNameFailAndLeaveNoTrace) {
    build();
    const std::string ball = built("ObjectLayers/Ball.csb");

    // The built file is named after the drawing without its folder, so both drawings claim
    // Ball.csb.
    draw("layouts/Left/Ball.svg", "");
    EXPECT_THAT(build().errors,
                Contains("Art/layouts/Left/Ball.svg: Ball.csb is also built from Art/layouts/Ball.svg"));

    erase("layouts/Left/Ball.svg");
    EXPECT_THAT(build().errors, IsEmpty());
    EXPECT_EQ(built("ObjectLayers/Ball.csb"), ball);
}

TEST_F(AssetBuild, AMistypedSourceFolderDeletesNothing) {
    build();
    // There is no such folder. Taken for an empty one, it would look as if every drawing had been
    // erased, and the built files would go too.
    EXPECT_ANY_THROW(assets::build(folder / "sauce", folder / "built", "1"));
    EXPECT_NE(built("ObjectLayers/Ball.csb"), "");
}

TEST_F(AssetBuild, CopiesSoundsAndTablesAndListsThePicturesToPreload) {
    folder.write("source/Sound/bell.mp3", "ding");
    folder.write("source/Sound/scores/bell.abc", "X:1");
    folder.write("source/Tables/Item.csv", "id");
    // The list holds a remark and names Ball.svg twice, yet the table below has two rows: the
    // picture file gives Apple.png and the layout its cut picture. The ball's radius of 9 makes
    // that 18x18.
    folder.write("source/Art/preload.txt", "# first\npictures/items.svg\nlayouts/Ball.svg\nlayouts/Ball.svg\n");
    draw("pictures/items.svg", R"(<g data-file="Apple.png" data-box="0 0 9 9"/>)");
    EXPECT_THAT(build().errors, IsEmpty());

    EXPECT_EQ(built("Sound/bell.mp3"), "ding");
    EXPECT_EQ(built("Sound/bell.abc"), "");
    EXPECT_EQ(built("CsvData/Item.csv"), "id");
    EXPECT_THAT(built("CsvData/FileName.csv"),
                testing::MatchesRegex("id,fileName\n1,Apple\\.png\n2,[0-9a-f]+-18x18\\.pix"));
}

TEST_F(AssetBuild, ListsEachSizeThatLiveTextIsSetInOnce) {
    const auto label = [](const std::string& name, const std::string& size) {
        return R"(<text data-node=")" + name + R"(" data-kind="text" x="5" y="5" font-size=")" + size + R"(">0</text>)";
    };
    draw("layouts/Sign.svg", label("big", "32") + label("small", "17.5"));
    draw("layouts/Note.svg", label("line", "32"));
    EXPECT_THAT(build().errors, IsEmpty());
    // 32 is set in two drawings but listed once. The sizes are in rising order, not in the order
    // drawn, and have one decimal.
    EXPECT_EQ(built("CsvData/TextSize.csv"), "id,size\n1,17.5\n2,32.0");
}

}  // namespace
