/*
 * Runs the chocolate puzzle on top of the common opening. The rotations of the tiles are the whole
 * state of the puzzle: it is solved when all of them stand upright. Finished turns check for that,
 * and `update` measures the time without a turn to give hints. A solved puzzle stops play,
 * celebrates and then leaves.
 */
#include "Phone/SecondGameLayer.h"

#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Engine/Particles.h"
#include "Room/ObjectLayer.h"

namespace {

/// A tile's rotation steps through 90, 180, 270 and 360, and is never 0.
constexpr float QUARTER = 90, UPRIGHT = 360;
constexpr float HINT_SECONDS = 5;
constexpr int RESTING_Z_ORDER = 1, CELEBRATION_Z_ORDER = 2, TURNING_Z_ORDER = 100;

}  // namespace

bool SecondGameLayer::init() {
    namespace Message = MessageConstants::FrameLayer;
    const Opening opening{.music = Sound::BGM_MINI_GAME_2,
                          .englishTitle = Constants::ImageFileName::GAME_TITLE_EN_2,
                          .pages = {{Message::EN_GAME_2_1, "초콜릿을 탭하면 초콜릿이 회전해요!"},
                                    {Message::EN_GAME_2_2, "말풍선을 참고로 천사의 그림 무늬에 맞춰보세요!"}},
                          .firstPageDelay = 1,
                          .setupDelay = 1.2f,
                          .blockSeconds = 2.5f};
    if (!initGame(LAYER_NAME, opening)) return false;
    for (int number = 1; number <= TILE_COUNT; ++number) {
        Widget* tile = tiles.emplace_back(widget(std::to_string(number)));
        tile->setRotation(UPRIGHT);
        // A tile that the layout has made untouchable stays upright, as the player could not turn
        // it back.
        if (tile->isTouchEnabled()) setupButton(tile);
    }
    scheduleUpdate();
    return true;
}

void SecondGameLayer::setupButton(Widget* tile) {
    // The remainder 0 to 3 becomes 1 to 4 quarters. A random 6 leaves 2, so 3 quarters or 270
    // degrees; a random 7 gives 360, which is already right.
    tile->setRotation(float(director().device().random() % 4 + 1) * QUARTER);
    setWidgetEvent(tile, [this, tile] {
        if (playing) turn(tile);
    });
}

void SecondGameLayer::turn(Widget* tile) {
    idleTime = 0;
    // The target is worked out from the current rotation, so a tap in mid-turn would leave the
    // tile at a crooked angle.
    tile->setTouchEnabled(false);
    // Lifts the turning tile over its neighbours, which its corners sweep across.
    tile->setLocalZOrder(TURNING_Z_ORDER);
    tile->run(sequence({rotateTo(0.2f, tile->getRotation() + QUARTER), call([this, tile] {
                            tile->setTouchEnabled(true);
                            tile->setLocalZOrder(RESTING_Z_ORDER);
                            // Several tiles can turn at once. One still in motion counts as wrong,
                            // so the last to arrive finds the puzzle solved, and `playing` keeps
                            // the celebration from starting twice.
                            if (playing && isCorrect()) clearAnimation();
                        })}));
    playEffect(Sound::BTN_CUTE, 0.2f);
}

Widget* SecondGameLayer::firstWrongTile() const {
    for (Widget* tile : tiles) {
        // Exact comparison works because whole quarters have no rounding error as floats.
        if (tile->getRotation() != UPRIGHT) return tile;
    }
    return nullptr;
}

void SecondGameLayer::update(float dt) {
    idleTime += dt;
    if (idleTime <= HINT_SECONDS || !playing) return;
    idleTime = 0;
    if (Widget* tile = firstWrongTile()) {
        // A turn begun during the wiggle would start from a tilted rotation and end off the
        // quarter.
        tile->setTouchEnabled(false);
        tile->run(sequence({rotateBy(0.1f, -30), rotateBy(0.1f, 30), call([tile] { tile->setTouchEnabled(true); })}));
    }
}

void SecondGameLayer::clearAnimation() {
    playing = false;
    blockInput(9.5f);
    // Until the window, which is the prize, has been shown too.
    hideButtons(16);
    playEffect(Sound::CLAP);

    Widget *angel = widget(ObjectName::OBJ), *banner = widget(ObjectName::CLEAR);
    angel->setLocalZOrder(CELEBRATION_Z_ORDER);
    angel->run(moveBy(3, {820, 0}));
    angel->child<engine::ParticleSystem>(ObjectName::PARTICLE)->restart();
    banner->setLocalZOrder(CELEBRATION_Z_ORDER);
    // The game closes after 2 + 4 seconds, while input is still blocked.
    banner->run(sequence({fadeIn(2), after(4, [this] { close(); })}));
}

void SecondGameLayer::close() {
    // Must be read before the next line, which would make every win look like a replay.
    const bool isReplay = isComplete(ConditionType::TileGameWon);
    complete(ConditionType::TileGameWon);
    leave(isReplay ? 0.2f : 1);
}
