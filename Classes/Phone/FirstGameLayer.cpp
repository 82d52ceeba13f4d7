/*
 * Runs the balloon game on top of the common opening. A box of balloons rises in a loop from
 * `init` on, and taps count once `setup` has set `playing`. Each accepted tap sends off an arrow
 * with a physics body, and its contact with a balloon comes back through `onContactBegin`, which
 * pops the balloon and raises the score. The last balloon starts the closing animation, which ends
 * by leaving the game.
 */
#include "Phone/FirstGameLayer.h"

#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Manager/GameManager.h"
#include "Phone/Angle.h"
#include "Room/BouncyBody.h"
#include "Room/ObjectLayer.h"

namespace {

constexpr auto ARROW_PICTURE = "angel_arrow.png", BURST_PICTURE = "balloon_pop.png";
constexpr float RELOAD_SECONDS = 0.25f, FLIGHT_SECONDS = 0.4f;
/// Outside these heights on the screen an arrow bounces off.
constexpr float LOWEST_HIT = 100, HIGHEST_HIT = 1136;
constexpr float TOP_OF_RISE = 1000;
/// The box's fall and the applause.
constexpr float CLEAR_SECONDS = 11;

Action vanish() { return sequence({fadeOut(0.1f), removeSelf()}); }

}  // namespace

bool FirstGameLayer::init() {
    namespace Message = MessageConstants::FrameLayer;
    const Opening opening{.music = Sound::BGM_MINI_GAME_1,
                          .englishTitle = Constants::ImageFileName::GAME_TITLE_EN_1,
                          .pages = {{Message::EN_GAME_1_1, "화면을 탭하면 탭한 곳에 천사가 활을 쏩니다!"},
                                    {Message::EN_GAME_1_2, "풍선을 잘 노려 보세요!"},
                                    {Message::EN_GAME_1_3, "풍선을 전부 깨서 선물을 떨어뜨리세요!"}},
                          .firstPageDelay = 0.6f,
                          .setupDelay = 1,
                          .blockSeconds = 2};
    if (!initGame(LAYER_NAME, opening)) return false;
    if (currentLanguage() != Language::Japanese) widget<Label>(ObjectName::MESSAGE)->setString(MESSAGE_EN);
    angel = widget(ObjectName::ME);
    box = widget(ObjectName::BOX);
    launchBox();
    for (int number = 1; number <= BALLOON_COUNT; ++number) {
        setupObejct(box->child(std::to_string(number)), BALLOON, ARROW, ARROW);
    }
    return true;
}

void FirstGameLayer::setupObejct(Node* node, Category category, Category collision, Category contactTest) {
    // An arrow is thin, and would be too hard to hit with if its body were.
    const float radius = node->getContentSize().height * (category == ARROW ? 2 : 0.5f);
    node->setPhysicsBody(createBouncyBody(radius, category, collision, contactTest));
}

// Two endless actions run side by side: one rocks the box by 3 degrees either way, the other lifts
// it for 5 seconds, fades it out and starts again at height 0. The first rise begins wherever the
// layout has put the box.
void FirstGameLayer::launchBox() {
    const Action startAgain = call([this] {
        box->setPositionY(0);
        setDrawn(box, true);
    });
    box->run(repeatForever(sequence({rotateTo(0.5f, -3), rotateTo(0.5f, 3)})));
    box->run(repeatForever(sequence({moveTo(5, {box->getPosition().x, TOP_OF_RISE}), fadeOut(0.5f), startAgain})));
}

void FirstGameLayer::setup() {
    widget(ObjectName::SCORE)->setVisible(true);
    // This comes 1 + 0.5 seconds after the last page of rules, just as the blackout begins to
    // fade.
    run(after(0.5f, [] { GameManager::getInstance()->endIgnoringInteractionEvents(); }));
    playing = true;
}

void FirstGameLayer::touch(Vec2 location) {
    // A tap level with the angel or to its left is dropped, so arrows always fly to the right.
    if (!playing || location.x <= angel->getPosition().x) return;
    playEffect(Sound::THROW);
    // Allows at most four shots a second. The resting picture returns after 0.2 seconds, before
    // the next shot can change it again.
    ignoreInput(RELOAD_SECONDS);
    angel->setTexture(PLAYER_1);
    angel->run(after(0.2f, [this] { angel->setTexture(PLAYER_2); }));

    // Within their container the arrows have the coordinates of the screen.
    const Vec2 start = angel->getPosition() + ObjectLayer::VIEW_AREA.origin();
    ImageView* arrow = ImageView::create(ARROW_PICTURE);
    arrow->setPosition(start);
    arrow->setRotation(getAngle(start, location));
    // The flight takes the same time whatever the distance, so a far tap makes a faster arrow. One
    // that hits nothing fades out where the player tapped.
    arrow->run(sequence({moveTo(FLIGHT_SECONDS, location), vanish()}));
    setupObejct(arrow, ARROW, BALLOON, BALLOON);
    widget(ObjectName::OBJ)->addChild(arrow);
}

void FirstGameLayer::onContactBegin(engine::PhysicsContact& contact) {
    Node *balloon = contact.a.getNode(), *arrow = contact.b.getNode();
    // The two bodies may come in either order; after this `balloon` and `arrow` hold what their
    // names say.
    if (contact.a.getCategory() != BALLOON) std::swap(balloon, arrow);
    if (arrow->getPosition().y <= LOWEST_HIT || arrow->getPosition().y >= HIGHEST_HIT) return;

    // Category 0 shares no bit with the balloons' masks, which takes the arrow out of later
    // contact tests while it fades.
    arrow->getPhysicsBody()->setCategory(SPENT);
    // Ends the flight along with the vanishing queued behind it, so that only the one started next
    // is left.
    arrow->stopAllActions();
    arrow->run(vanish());
    pop(balloon);
    if (++score == BALLOON_COUNT) clearAnimation();
}

void FirstGameLayer::pop(Node* balloon) {
    Sprite* burst = Sprite::create(BURST_PICTURE);
    // The balloon's position is relative to the box, while the burst belongs to the layout and
    // stays put as the box moves on. It has to be read before the balloon is removed.
    burst->setPosition(box->toParent()(balloon->getPosition()));
    burst->setScale(0.5f);
    burst->run(sequence({easeOut(scaleTo(0.12f, 1)), vanish()}));
    layout->addChild(burst);

    balloon->removeFromParent();
    playEffect(Sound::CRACKER, 0.7f);
}

void FirstGameLayer::clearAnimation() {
    playing = false;
    blockInput(CLEAR_SECONDS);
    hideButtons(CLEAR_SECONDS);
    // The win is recorded before the animation, so it does not depend on the player watching to
    // the end.
    complete(ConditionType::BalloonGameWon);

    // The last hit may find the box fading out at the top.
    box->stopAllActions();
    setDrawn(box, true);
    box->run(moveBy(3, {0, -800}));
    widget(ObjectName::IMAGE)->run(sequence({delay(2.5f), fadeIn(2)}));
    playEffectAfter(2.5f, Sound::PAPA);
    playEffectAfter(6, Sound::CLAP);
    // The banner is full at 6.5 seconds and the game closes at 10.5, inside the 11 seconds for
    // which input is blocked.
    widget(ObjectName::CLEAR)->run(sequence({delay(5.5f), fadeIn(1), after(4, [this] { close(); })}));
}
