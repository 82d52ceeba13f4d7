/*
 * Shows the cake with the bomb and leads on to the close-ups of both. The close-up and the views
 * from afar read the same two balloon conditions, so they agree on what the cake looks like.
 */
#include "Right/WeddingCakeView.h"

#include "Right/Bomb.h"
#include "Right/WeddingCake.h"
#include "Right/WeddingTnt.h"

void WeddingCakeView::showFromAfar(Node* blast, Node* box) {
    setDrawn(blast, isComplete(ConditionType::BalloonShot));
    box->setVisible(isComplete(ConditionType::HuntBalloonShot));
    WeddingTnt::showFromAfar(box);
}

bool WeddingCakeView::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    leadsTo<WeddingCake>(widget(ObjectName::CAKE));
    leadsTo<Bomb>(widget(ObjectName::OBJ));
    return show();
}

void WeddingCakeView::loadLayer() {
    const bool blownOpen = isComplete(ConditionType::BalloonShot);
    // The cake takes touches just when it is no longer drawn: the widget of the whole cake then
    // serves as the touch area for the hollow.
    widget(ObjectName::CAKE)->setTouchEnabled(blownOpen);
    setDrawn(widget(ObjectName::CAKE), !blownOpen);
    widget(ObjectName::FRUIT)->setVisible(blownOpen && !isGot(ItemType::Apple));
    widget(ObjectName::ESCAPE)->setVisible(isComplete(ConditionType::HuntBalloonShot));
    WeddingTnt::showFromAfar(widget(ObjectName::ESCAPE));
    Bomb::showFromAfar(front());
}
