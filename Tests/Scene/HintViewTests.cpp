/*
 * Opens the hint view in two ways: through the menu, to see that openings are counted and that the
 * menu is out of reach beneath it, and by adding the layer straight to the current scene, to check
 * its text for chosen ids and languages.
 */
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Scene/HintViewLayer.h"
#include "Support/GameTest.h"

namespace {

using HintView = GameTest;

TEST_F(HintView, CountsEachOpeningAndCoversTheMenuUntilItIsClosed) {
    player.start().tap("header/menu");
    for (const int opening : {1, 2}) {
        // heard() empties the list of sounds, so the check after closing meets the sound of the
        // close button alone.
        player.tap("hint").heard();
        EXPECT_EQ(DataManager::getInstance()->getHintCount(), opening);
        EXPECT_TRUE(GameManager::getInstance()->isHintViewLayer());
        EXPECT_FALSE(player.canTap("retry"));

        player.tap("hintTexture/close");
        EXPECT_THAT(player.heard(), ElementsAre("no.mp3"));
        EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
        EXPECT_TRUE(player.canTap("retry"));
    }
}

TEST_F(HintView, ShowsTheTablesTextExceptForThreeEnglishHints) {
    const struct {
        Language language;
        std::string id, builtInBeginning;
    } cases[] = {
        {Language::English, "3019", "There is the red and white button"},
        {Language::English, "3048", "The outlet button is changed"},
        {Language::English, "3050", "When put a plug into the outlet,"},
        {Language::English, "3028", ""},
        {Language::Japanese, "3048", ""},
        {Language::Korean, "3019", ""},
    };
    for (const auto& [language, id, builtInBeginning] : cases) {
        SCOPED_TRACE(id);
        player.options.language = language;
        player.launch();
        Hint* hint = Hint::createWithId(id);
        SceneManager::getInstance()->currentScene->addChild(HintViewLayer::create(hint));

        const std::string shown = player.text("hintText");
        // An empty beginning stands for the table's text; passed on as it is, starts_with() would
        // accept anything. So 3048 has to begin with the built-in words in English, but with
        // getDisplayText() in Japanese.
        EXPECT_TRUE(shown.starts_with(builtInBeginning.empty() ? hint->getDisplayText() : builtInBeginning)) << shown;
        EXPECT_LT(player.node("hintText").getContentSize().width, 620);
    }
}

}  // namespace
