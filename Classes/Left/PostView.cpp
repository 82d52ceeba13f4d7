/*
 * Shows the corner's state from conditions and items on each load, and plays two changes that
 * other layers have brought about: a solved post box swings open, and a won tile game opens the
 * window. Each change has its own opened condition, apart from the one that triggers it, so that
 * later loads show the result instead.
 */
#include "Left/PostView.h"

#include "Left/Candies.h"
#include "Left/ChocolateManBalloon.h"
#include "Left/PostInput.h"
#include "Left/PostInput2.h"
#include "Left/PostLetter.h"
#include "Left/Seesaw.h"
#include "Left/SeesawChocolateMan.h"
#include "Left/SeesawTnt.h"
#include "Left/TeaCup.h"
#include "Left/WindowBear.h"

namespace {

const std::string POST_BEAR = std::string(ObjectName::POST) + ObjectName::BEAR;
const std::string SEESAW_BEAR = std::string(ObjectName::RIGHT) + ObjectName::BEAR;

/// Where the chocolate man hangs once he has floated in.
constexpr Vec2 ALOFT{450, 750};
constexpr float ALOFT_SCALE = 0.9f;

}  // namespace

bool PostView::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    widget(ObjectName::BEAR)->run(sway(2));
    setWidgetEvent(widget(ObjectName::POST), [this] { lookIntoPostBox(); });
    leadsTo<Candies>(widget(ObjectName::CANDY));
    leadsTo<SeesawTnt>(widget(ObjectName::LEFT));
    leadsTo<SeesawChocolateMan>(widget(ObjectName::RIGHT));
    leadsTo<TeaCup>(widget(ObjectName::CUP));
    leadsTo<ChocolateManBalloon>(widget(ObjectName::CHOCOLATE));
    leadsTo<ChocolateManBalloon>(widget(ObjectName::BEAR));
    leadsTo<WindowBear>(widget(ObjectName::OPEN));
    return show();
}

void PostView::lookIntoPostBox() {
    // This widget is visible only in the hunt while its box is still shut, so its visibility
    // stands for the hunt's lock.
    if (widget(ObjectName::ESCAPE)->isVisible()) return showNextLayer(PostInput2::create());
    // In the hunt this lock is passed over, and a box that has been opened leads to the letter.
    if (!isDrawn(widget(ObjectName::POST)) && !isBearHunt()) return showNextLayer(PostInput::create());
    showNextLayer(PostLetter::create());
}

void PostView::loadLayer() {
    setDrawn(widget(ObjectName::CANDY), isUsed(ItemType::Broom));
    loadSeesaw();
    loadWindow();
    loadPostBox();
}

void PostView::loadSeesaw() {
    const bool sprung = Seesaw::isSprung();
    widget(ObjectName::LEFT)->setVisible(!sprung);
    widget(ObjectName::OBJ)->setVisible(sprung);
    // The right end leads to its close-up only once someone has landed there.
    widget(ObjectName::RIGHT)->setTouchEnabled(sprung);
    widget(ObjectName::BEAR)->setVisible(isBearHunt() && !sprung);
    Seesaw::showRider(widget(ObjectName::POSTMAN), widget(SEESAW_BEAR));
}

void PostView::loadWindow() {
    const bool open = isComplete(ConditionType::WindowOpened);
    const bool bearOutside = isBearHunt() && !isGot(ItemType::BearAtWindow);
    setDrawn(widget(ObjectName::OPEN), open);
    widget(ObjectName::OPEN)->setTouchEnabled(bearOutside);
    widget(ObjectName::BALLOON)->setVisible(bearOutside);

    Widget* man = widget(ObjectName::CHOCOLATE);
    man->setVisible(!isBearHunt());
    if (open) {
        // The chocolate man hangs in the window from its opening until his balloon is shot.
        const bool aloft = !isComplete(ConditionType::BalloonShot);
        setDrawn(man, aloft);
        man->setTouchEnabled(aloft);
        // Repeats where the animation in openWindow() ends, so a later load finds him in the same
        // place and size.
        man->setPosition(ALOFT);
        man->setScale(ALOFT_SCALE);
    } else if (isComplete(ConditionType::TileGameWon)) {
        // Reached only while the window is not yet open, since the branch above takes over once
        // openWindow() has completed its condition.
        openWindow();
    }
}

void PostView::openWindow() {
    // Set before the animation, so that a load from here on counts the window as open and doesn't
    // start it again.
    complete(ConditionType::WindowOpened);
    playEffectAfter(1, Sound::DOOR_OPEN_OLD);
    // Covers the whole scene: 3 seconds of delay, 3 of growing and 2 of moving make 8, and close()
    // waits 1 more.
    ignoreInput(9);
    widget(ObjectName::OPEN)->run(sequence({delay(1), fadeIn(2)}));
    widget(ObjectName::CHOCOLATE)
        ->run(sequence(
            {delay(3), spawn({scaleTo(3, ALOFT_SCALE), fadeIn(3)}), moveTo(2, ALOFT), call([this] { close(); })}));
}

void PostView::loadPostBox() {
    const bool huntOpened = isComplete(ConditionType::HuntPostBoxOpened);
    setDrawn(widget(ObjectName::POST), isComplete(ConditionType::PostBoxOpened));
    widget(ObjectName::ESCAPE)->setVisible(isBearHunt() && !huntOpened);
    PostInput2::showOn(widget(ObjectName::ESCAPE));
    widget(POST_BEAR)->setVisible(huntOpened && !isGot(ItemType::BearAtPostBox));

    // Serves both locks. Outside the hunt the last line keeps the bear hidden, while in the hunt
    // it appears as the box opens.
    const auto swingOpen = [this] {
        playEffect(Sound::DOOR_CLOSE_LIGHT);
        setDrawn(widget(ObjectName::POST), true);
        widget(ObjectName::ESCAPE)->setVisible(false);
        widget(POST_BEAR)->setVisible(isBearHunt());
    };
    followUp(isComplete(ConditionType::PostBoxSolved), ConditionType::PostBoxOpened, swingOpen);
    followUp(isComplete(ConditionType::HuntPostBoxSolved), ConditionType::HuntPostBoxOpened, swingOpen);
}
