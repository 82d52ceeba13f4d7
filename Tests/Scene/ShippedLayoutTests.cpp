// The layouts that the game ships, also those that the story never shows.
#include <filesystem>

#include "Support/GameTest.h"

namespace {

using ShippedLayouts = GameTest;

TEST_F(ShippedLayouts, AllLoadWithTheirPicturesAndGlyphsInEveryLanguage) {
    for (const Language language : {Language::English, Language::Japanese, Language::Korean}) {
        // The language goes into the options before the launch, so each pass loads the layouts in
        // a game that was started in that language.
        player.options.language = language;
        player.launch();
        int loaded = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ASSETS_DIR "/res")) {
            const std::filesystem::path& file = entry.path();
            if (file.extension() != ".csb") continue;
            EXPECT_THAT(loadLayout(file.filename())->getChildren(), Not(IsEmpty())) << file;
            ++loaded;
        }
        // A folder without any .csb file would skip the check above altogether and let the test
        // pass.
        EXPECT_GT(loaded, 0);
    }
}

}  // namespace
