// Every view that play reaches opens whole, on the same walk through the game that the benchmark measures.
#include <filesystem>
#include <fstream>
#include <regex>

#include "Support/GameTest.h"
#include "Support/Walkthrough.h"

namespace {

/// From the game's headers: the classes that derive from ObjectLayer, directly or through a mechanism such as a lock,
/// and from which nothing derives in turn.
std::set<std::string> viewClasses() {
    const std::regex declaration(R"(\nclass (\w+)(?: final)? : public (\w+))");
    std::map<std::string, std::string> baseOf;
    for (const auto& file : std::filesystem::recursive_directory_iterator(SOURCE_DIR "/Classes")) {
        if (file.path().extension() != ".h") continue;
        std::ostringstream text;
        text << std::ifstream(file.path()).rdbuf();
        const std::string code = text.str();
        for (std::sregex_iterator match(code.begin(), code.end(), declaration), end; match != end; ++match) {
            baseOf[(*match)[1]] = (*match)[2];
        }
    }
    std::set<std::string> mechanisms, views;
    for (const auto& [name, base] : baseOf) mechanisms.insert(base);
    for (const auto& [name, base] : baseOf) {
        std::string ancestor = base;
        while (ancestor != "ObjectLayer" && baseOf.contains(ancestor)) ancestor = baseOf.at(ancestor);
        if (ancestor == "ObjectLayer" && !mechanisms.contains(name)) views.insert(name);
    }
    return views;
}

using ReachableViews = GameTest;

TEST_F(ReachableViews, EachOpensWithAllTheNodesAndPicturesThatItAsksFor) {
    const std::set<std::string> views = viewClasses();
    ASSERT_THAT(views, testing::IsSupersetOf({"HomeLayer", "GameLayer", "StoreInput", "Mannequin"}));
    ASSERT_THAT(views, Not(Contains("CodeLock")));

    // Each frame is drawn, for some pictures load only when they are first drawn. Its errors go to the view in sight
    // after it, or outside the room to the scene.
    std::map<std::string, std::vector<std::string>> faults;
    player.options.runFrame = [&](const auto& work) {
        work();
        director().paint();
        const std::string view = player.innerView();
        std::vector<std::string>& lines = faults[view.empty() ? player.scene() : view];
        for (std::string& line : logged.take()) lines.push_back(std::move(line));
    };
    EXPECT_NO_THROW(walkEveryView(player.launch(), [&](const Step& step) { step.play(player); }));
    // A walk cut short leaves views unopened that would say nothing more.
    const bool cutShort = HasFailure();
    for (const auto& [where, lines] : faults) EXPECT_THAT(lines, IsEmpty()) << "in " << where;
    if (cutShort) return;
    for (const std::string& view : views) EXPECT_TRUE(faults.contains(view)) << "the walk never opens " << view;
}

}  // namespace
