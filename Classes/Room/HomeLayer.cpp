/*
 * Builds the room's four walls and draws on them what the player has done so far. init collects
 * the wall nodes and ties their widgets to the close-ups. loadLayer then works out the picture
 * wall by wall from conditions, from items used or got and from the settings of the locks, so the
 * layer stores no progress of its own. Much of it has two stages, as the bear hunt brings back
 * things that the normal game had already settled.
 */
#include "Room/HomeLayer.h"

#include "Back/HatGiraffe.h"
#include "Back/KitKatInput.h"
#include "Back/MouseDoor.h"
#include "Back/RangeInput.h"
#include "Back/RedScaleView.h"
#include "Back/WhiteBear.h"
#include "Front/ChocoEgg.h"
#include "Front/CottonCandy.h"
#include "Front/Fondue.h"
#include "Front/Giraffe.h"
#include "Front/GiraffeAngel.h"
#include "Front/Table.h"
#include "Front/WaferDoor.h"
#include "Left/Door.h"
#include "Left/DrawerBottomInput.h"
#include "Left/DrawerCenterInput.h"
#include "Left/DrawerTopInput.h"
#include "Left/Flamingo.h"
#include "Left/PhoneView.h"
#include "Left/PostInput2.h"
#include "Left/PostView.h"
#include "Left/Seesaw.h"
#include "Phone/SmartPhoneLayer.h"
#include "Right/BlueScaleView.h"
#include "Right/Bomb.h"
#include "Right/GachaInput.h"
#include "Right/GachaView.h"
#include "Right/HotPlate.h"
#include "Right/Scale.h"
#include "Right/StickBox.h"
#include "Right/TvRedBox.h"
#include "Right/WeddingCakeView.h"

bool HomeLayer::init() {
    // The layer is four views wide, one for each wall.
    if (!ObjectLayer::init(Rect{0, 0, 4 * VIEW_AREA.width, VIEW_AREA.height})) return false;
    Node* layout = loadLayout(LAYER_NAME);
    addChild(layout);
    // `points` is indexed by Wall, so this order must match the enum: FRONT is 0, RIGHT 1, BACK 2
    // and LEFT 3.
    for (const auto& wall : {ObjectName::FRONT, ObjectName::RIGHT, ObjectName::BACK, ObjectName::LEFT}) {
        points.emplace_back(layout->child<Widget>(wall));
    }
    // The setup methods find their widgets through `points`, so they can run only after the loop
    // has filled it.
    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
    return show();
}

// Callers use the result at once, so the layout must hold each name on the wall that is asked for.
// A widget that moves to another wall needs its Wall changed in both the setup and the load
// method.
Widget* HomeLayer::on(Wall wall, std::string_view name, std::string_view suffix) const {
    return points[wall]->child<Widget>(std::string(name).append(suffix));
}

void HomeLayer::setupFrontObjects() {
    leadsTo<Fondue>(on(FRONT, ObjectName::CHOCOLATE));
    leadsTo<Fondue>(on(FRONT, ObjectName::CAKE));
    leadsTo<Giraffe>(on(FRONT, ObjectName::BOARD));
    leadsTo<Table>(on(FRONT, ObjectName::TABLE));
}

void HomeLayer::setupRightObjects() {
    leadsTo<BlueScaleView>(on(RIGHT, ObjectName::RIGHT));
    leadsTo<GachaView>(on(RIGHT, ObjectName::LEFT));
    leadsTo<WeddingCakeView>(on(RIGHT, ObjectName::CAKE));
}

void HomeLayer::setupBackObjects() {
    leadsTo<RedScaleView>(on(BACK, ObjectName::LEFT));
    leadsTo<WhiteBear>(on(BACK, ObjectName::BEAR));
    leadsTo<HatGiraffe>(on(BACK, ObjectName::ANIMAL, "1"));
    leadsTo<HatGiraffe>(on(BACK, ObjectName::DOOR));
}

void HomeLayer::setupLeftObjects() {
    leadsTo<Door>(on(LEFT, ObjectName::DOOR));
    leadsTo<Flamingo>(on(LEFT, ObjectName::ANIMAL, "1"));
    leadsTo<PhoneView>(on(LEFT, ObjectName::WINDOW));
    leadsTo<PostView>(on(LEFT, ObjectName::POST));
}

void HomeLayer::loadLayer() {
    loadFrontObjects();
    loadRightObjects();
    loadBackObjects();
    loadLeftObjects();
}

void HomeLayer::loadFrontObjects() {
    const bool hunt = isBearHunt();

    // The fondue table.
    setDrawn(on(FRONT, ObjectName::CHOCOLATE), isComplete(ConditionType::CablePluggedIn));
    on(FRONT, ObjectName::OPEN)->setVisible(isComplete(ConditionType::OutletSolved));
    // The umbrella shows from the moment the cable is plugged in until it is taken. The hunt's
    // umbrella below follows the same pattern with its own condition and item.
    on(FRONT, ObjectName::ITEM)->setVisible(isComplete(ConditionType::CablePluggedIn) && !isGot(ItemType::Umbrella));
    on(FRONT, ObjectName::IMAGE)->setVisible(isComplete(ConditionType::HuntOutletTapped));
    on(FRONT, ObjectName::ITEM, "2")
        ->setVisible(isComplete(ConditionType::HuntOutletTapped) && !isGot(ItemType::HuntUmbrella));

    // The table.
    on(FRONT, ObjectName::OBJ)->setVisible(!isUsed(ItemType::Rod));
    on(FRONT, "shapes")->setVisible(isUsed(ItemType::Mould));
    on(FRONT, "biscuits")->setVisible(hunt);
    on(FRONT, "game")->setVisible(isUsed(ItemType::Cookie));
    on(FRONT, ObjectName::BREAK)->setVisible(ChocoEgg::isBroken());
    on(FRONT, ObjectName::EGG)->setVisible(ChocoEgg::showsStone());
    ChocoEgg::showLock(on(FRONT, "padlock"));
    on(FRONT, "keys")->setVisible(!CottonCandy::isSolved());
    CottonCandy::showLid(on(FRONT, "lid"));
    on(FRONT, ObjectName::ESCAPE)->setVisible(!hunt);

    // The wafer door.
    setDrawn(on(FRONT, ObjectName::BOARD), !isUsed(ItemType::Screwdriver));
    WaferDoor::showScrews(on(FRONT, ObjectName::BOARD), WaferDoor::currentScrewFlgs, ItemType::Screwdriver);

    // The giraffe, who stamps until it has its apple.
    const bool hungry = !isUsed(ItemType::Apple) || (hunt && !isUsed(ItemType::HuntApple));
    // The hunt makes the giraffe hungry a second time: with Apple used and HuntApple not, `hungry`
    // is true again, and it ends for good once HuntApple is used.
    on(FRONT, ObjectName::ANIMAL, "1")->setVisible(hungry);
    on(FRONT, ObjectName::BRUSH)->setVisible(!hunt && isUsed(ItemType::Apple) && !isUsed(ItemType::CottonCandy));
    on(FRONT, ObjectName::CANDY)->setVisible(GiraffeAngel::hasCandy());
    on(FRONT, ObjectName::BEAR, "1")->setVisible(hunt && !isUsed(ItemType::HuntApple));
    // The two bears take turns: the first stays until HuntApple is used, and the second shows from
    // then until it is taken.
    on(FRONT, ObjectName::BEAR, "2")->setVisible(isUsed(ItemType::HuntApple) && !isGot(ItemType::BearAtAngel));
    Widget* stamping = on(FRONT, ObjectName::FOOT, "1");
    // loadLayer may run again while the foot is already blinking, and the count keeps a second
    // blink from being added to the first.
    if (hungry && stamping->getRunningActionCount() == 0) {
        blink(stamping, 0.3f);
    } else if (Giraffe::isApplePlaced()) {
        // The blink is stopped before the foot is hidden, so that it cannot bring the foot back.
        stamping->stopAllActions();
        stamping->setVisible(false);
    }
    if (Giraffe::isApplePlaced()) blink(on(FRONT, ObjectName::FOOT, "2"), 0.3f);
}

void HomeLayer::loadRightObjects() {
    const bool hunt = isBearHunt();

    // The wedding cake and the bomb.
    WeddingCakeView::showFromAfar(on(RIGHT, ObjectName::CAKE), on(RIGHT, ObjectName::BOMB));
    // This is the same rule as for the fruit in WeddingCakeView::loadLayer. Change both together,
    // or the wall and the close-up will disagree.
    on(RIGHT, ObjectName::FRUIT)->setVisible(isComplete(ConditionType::BalloonShot) && !isGot(ItemType::Apple));
    Bomb::showFromAfar(points[RIGHT]);

    // The capsule machine, the hot plate and the stick box.
    on(RIGHT, ObjectName::GACHA, "1")->setVisible(!isComplete(ConditionType::GachaSolved));
    // The two machines swap when the lock is solved, and the second goes once the capsule is
    // taken.
    on(RIGHT, ObjectName::GACHA, "2")->setVisible(isComplete(ConditionType::GachaSolved) && !isGot(ItemType::Capsule));
    GachaInput::showOn(on(RIGHT, GachaInput::CELLS));
    HotPlate::showFromAfar(points[RIGHT]);
    // cane() names the item of the current scenario, so taking the normal cane does not hide the
    // one in the hunt. The bow below works in the same way.
    on(RIGHT, "cane")->setVisible(!isGot(StickBox::cane()));
    StickBox::showLid(on(RIGHT, ObjectName::OPEN));
    // The wall uses the default scale of 1, so its sticks get a horizontal scale of 1 or -1, where
    // the close-up uses 0.24.
    StickBox::showSticks(on(RIGHT, StickBox::STICKS));

    // The mannequins and the red box.
    on(RIGHT, ObjectName::SLAB)->setVisible(!hunt);
    Scale::showClue(on(RIGHT, ObjectName::CLOCK));
    on(RIGHT, "bow")->setVisible(!isGot(TvRedBox::bow()));
    TvRedBox::showDoor(on(RIGHT, ObjectName::DOOR));
    TvRedBox::showDigits(on(RIGHT, TvRedBox::DIGITS));
    on(RIGHT, ObjectName::ESCAPE, "1")->setVisible(!hunt);
    on(RIGHT, ObjectName::ESCAPE, "2")->setVisible(!hunt);
    // The arrow belongs to the hunt and stays on the wall until it is taken.
    on(RIGHT, ObjectName::ARROW)->setVisible(hunt && !isGot(ItemType::HuntBlueScaleArrow));
    on(RIGHT, ObjectName::BUTTON)->setVisible(hunt);
}

void HomeLayer::loadBackObjects() {
    const bool hunt = isBearHunt();

    // The giraffe with the hat, the hand and the mouse.
    setDrawn(on(BACK, ObjectName::ANIMAL, "1"),
             !isComplete(ConditionType::HatGiraffeShot) || (hunt && !isComplete(ConditionType::HuntHatGiraffeShot)));
    // The two giraffes swap at HatGiraffeShot in the normal game and at HuntHatGiraffeShot in the
    // hunt. When the hunt starts with only the first condition complete, giraffe "1" is drawn
    // again and "2" is hidden.
    on(BACK, ObjectName::ANIMAL, "2")
        ->setVisible((isComplete(ConditionType::HatGiraffeShot) && !hunt) ||
                     isComplete(ConditionType::HuntHatGiraffeShot));
    on(BACK, ObjectName::RING)->setVisible(isUsed(ItemType::Ring));
    on(BACK, ObjectName::MOUSE, "1")->setVisible(isUsed(ItemType::Cheese) && !isComplete(ConditionType::CheeseTaken));
    // Outside the hunt the second mouse replaces the first when the cheese is taken. In the hunt
    // the cheese no longer matters to it, and it stays until HuntUmbrella is used.
    on(BACK, ObjectName::MOUSE, "2")
        ->setVisible(hunt ? !isUsed(ItemType::HuntUmbrella) : isComplete(ConditionType::CheeseTaken));
    on(BACK, ObjectName::ITEM)->setVisible(MouseDoor::showsRing());

    // The white bear.
    const bool wantsMoreHoney = hunt && !isUsed(ItemType::HuntHoney);
    on(BACK, ObjectName::POT)->setVisible(isUsed(ItemType::Honey));
    // Here both parts of the name are the same word, which gives "bearbear". Other names below
    // also join two words in place of a word and a number.
    on(BACK, ObjectName::BEAR, ObjectName::BEAR)->setVisible(wantsMoreHoney);
    // The bear acts until it gets its honey, and again in the hunt until it gets HuntHoney.
    if (!isUsed(ItemType::Honey) || wantsMoreHoney) blink(on(BACK, ObjectName::ACTION_), 0.2f);
    KitKatInput::showOn(on(BACK, KitKatInput::BARS));

    // The red scale, the oven and the mannequins.
    Scale::showBadge(on(BACK, ObjectName::CLOCK));
    on(BACK, ObjectName::CLOSE)->setVisible(!isGot(ItemType::Flower));
    RangeInput::showOn(on(BACK, RangeInput::DIALS));
    on(BACK, ObjectName::ESCAPE, "1")->setVisible(!hunt);
    on(BACK, ObjectName::ESCAPE, "2")->setVisible(!hunt);
    on(BACK, ObjectName::ARROW)->setVisible(hunt && !isGot(ItemType::HuntRedScaleArrow));
}

void HomeLayer::loadLeftObjects() {
    const bool hunt = isBearHunt();

    on(LEFT, ObjectName::SMEAR)->setVisible(!isUsed(ItemType::Toothbrush));

    // The post box and what stands around it.
    setDrawn(on(LEFT, ObjectName::POST),
             (isComplete(ConditionType::PostBoxSolved) && !hunt) || isComplete(ConditionType::HuntPostBoxSolved));
    // HuntPostBoxSolved, which draws the post box again in the hunt, also brings out this bear,
    // who stays until it is taken.
    on(LEFT, ObjectName::POST, ObjectName::BEAR)
        ->setVisible(isComplete(ConditionType::HuntPostBoxSolved) && !isGot(ItemType::BearAtPostBox));
    on(LEFT, ObjectName::BUTTON)->setVisible(hunt);
    PostInput2::showOn(on(LEFT, ObjectName::BUTTON));
    on(LEFT, ObjectName::OPEN)->setVisible(isComplete(ConditionType::TileGameWon));
    on(LEFT, ObjectName::BALLOON)->setVisible(hunt && !isGot(ItemType::BearAtWindow));
    on(LEFT, ObjectName::CANDY)->setVisible(isUsed(ItemType::Broom));
    on(LEFT, ObjectName::OBJ)
        ->setVisible(!isComplete(ConditionType::BalloonShot) || (hunt && !isComplete(ConditionType::HuntBalloonShot)));
    // The chocolate balloon exists only between winning the tile game and shooting it. The bear's
    // balloon below needs no game won: it is there from the start of the hunt until it is shot.
    on(LEFT, ObjectName::CHOCOLATE, ObjectName::BALLOON)
        ->setVisible(isComplete(ConditionType::TileGameWon) && !isComplete(ConditionType::BalloonShot));
    on(LEFT, ObjectName::BEAR, ObjectName::BALLOON)->setVisible(hunt && !isComplete(ConditionType::HuntBalloonShot));
    Seesaw::showRider(on(LEFT, ObjectName::POSTMAN), on(LEFT, ObjectName::BEAR));

    // The elephant and the phone stand.
    on(LEFT, ObjectName::FLOWER)->setVisible(isUsed(ItemType::Flower));
    // This heart follows the flower, unlike the plain heart and heart "1" further down, which
    // follow the glue.
    on(LEFT, ObjectName::HEART, "2")->setVisible(isUsed(ItemType::Flower));
    on(LEFT, ObjectName::BEAR, ObjectName::WINDOW)->setVisible(hunt && !isUsed(ItemType::HuntFlower));
    on(LEFT, ObjectName::PHONE)->setVisible(isUsed(ItemType::Phone));
    on(LEFT, ObjectName::DISPLAY)->setVisible(isComplete(ConditionType::PhoneUnlocked));
    SmartPhoneLayer::showStoreApp(on(LEFT, ObjectName::DISPLAY));
    on(LEFT, ObjectName::PAINT)->setVisible(hunt);
    // The three drawers hand their drawing to their lock classes, which also own the settings that
    // LockResets.cpp puts back.
    DrawerTopInput::showOn(on(LEFT, DrawerTopInput::SWATCHES));
    DrawerCenterInput::showOn(on(LEFT, DrawerCenterInput::DIGITS));
    DrawerBottomInput::showOn(on(LEFT, DrawerBottomInput::SHAPES));

    // The flamingo, who dances once the heart is mended.
    const bool mended = isUsed(ItemType::Glue);
    on(LEFT, ObjectName::HEART)->setVisible(mended);
    on(LEFT, ObjectName::HEART, "1")->setVisible(mended);
    on(LEFT, ObjectName::ANIMAL, "2")->setVisible(mended);
    if (mended) blink(on(LEFT, ObjectName::ANIMAL, "2"), 0.5f);
}
