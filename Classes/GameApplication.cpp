/*
 * Starts the game and carries it through leaving and returning. Launching sets up the window, the
 * file search paths, the saved progress and the text sizes, in that order, and then runs the title
 * scene. Going to the background stops the frames, saves, and may leave a hint with the host;
 * coming back restarts the frames and withdraws it.
 */
#include "GameApplication.h"

#include "Common/CsvData.h"
#include "Constants/Constants.h"
#include "Engine/Files.h"
#include "Manager/AdManager.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TextureManager.h"
#include "NativeLauncher.h"
#include "Room/Story.h"
#include "Scene/GameScene.h"
#include "Scene/SaveNotice.h"

namespace {

constexpr auto WINDOW_TITLE = "The Marzipan Room";
constexpr Size DESIGN_SIZE{640, 1136};
constexpr float FRAMES_PER_SECOND = 60;
// The asset compiler writes this table from the layouts' text.
constexpr auto TEXT_SIZE_TABLE = "TextSize.csv", TEXT_SIZE_COLUMN = "size";

// Hands the renderer the sizes listed in the table. Every value must be a number, because
// std::stof throws on text it cannot convert.
void prepareTextSizes() {
    std::vector<float> sizes;
    for (const std::string& size : CsvData::createPackaged(TEXT_SIZE_TABLE)->getValues(TEXT_SIZE_COLUMN)) {
        sizes.push_back(std::stof(size));
    }
    director().graphics().prepareText(sizes);
}

}  // namespace

GameApplication::GameApplication() { Log::debug("main: starting %s", WINDOW_TITLE); }

bool GameApplication::didLaunch() {
    // Once for each time that saving stops working. The log has the system's own words.
    director().files().onSaveFailure([](const engine::StorageFailure& failure) { SaveNotice::show(failure.kind); });
    // A host may have made the window already; one is opened only if there is none.
    if (!director().graphics().hasWindow()) director().graphics().openWindow(WINDOW_TITLE, DESIGN_SIZE, surfaceBits());
    director().setScreenSize(DESIGN_SIZE);
    // The result is dropped here: the call is made for the sake of getInstance itself.
    SoundManager::getInstance();
    AdManager::getInstance();
    director().device().keepScreenOn(true);
    // The interval is in seconds per frame, 1 / 60 or about 0.0167.
    director().setFrameInterval(1 / FRAMES_PER_SECOND);

    // The folders must be known before the steps below look for their files.
    for (const char* folder : Constants::SearchPath::LIST) {
        Log::debug("%s", folder);
        director().files().addSearchPath(folder);
    }
    // Progress has to be loaded before the title scene is built.
    CsvManager::getInstance()->loadProgress();
    TextureManager::getInstance();
    prepareTextSizes();
    director().runScene(SceneManager::getInstance()->scene(SceneType::Title));
    return true;
}

void GameApplication::didEnterBackground() {
    director().stopFrames();
    // An earlier reminder is withdrawn first, so that at most the new one is left.
    NativeLauncher::cancel();
    CsvManager::getInstance()->saveAll();

    // The hunt leaves no reminder, and neither does a state for which there is no current hint.
    if (!isBearHunt()) {
        if (const Hint* hint = ProgressManager::getInstance()->getHint())
            NativeLauncher::push(10, hint->getDisplayText(), 0);
    }
    // There may be no game scene, for instance while the title is showing.
    if (GameScene* scene = GameScene::running()) scene->save();
}

void GameApplication::willEnterForeground() {
    director().startFrames();
    Log::debug("back in the foreground");
    NativeLauncher::cancel();
}

const engine::MethodTable& GameApplication::entries() const { return NativeLauncher::entries(); }
