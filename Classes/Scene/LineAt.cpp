/*
 * Pops an invitation into view, opens the account's page on a tap on the picture, and pops out
 * again on the close button. Both ways run through runAnimation(), which removes the layer at the
 * end of the second.
 */
#include "Scene/LineAt.h"

#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/DataManager.h"
#include "NativeLauncher.h"
#include "Room/Staging.h"

namespace {

constexpr float POP_SECONDS = 0.5f, BOUNCE_SECONDS = 0.1f, BLOCK_SECONDS = POP_SECONDS + 0.2f;
constexpr float BOUNCE_SCALE = 1.2f;

// Both parts together last POP_SECONDS. Popping in takes 0.4 seconds up to 1.2 and 0.1 down to 1;
// popping out takes 0.1 up to 1.2 and 0.4 down to 0.
Action bounceTo(float scale, float secondsToPeak) {
    return sequence(
        {easeInOut(scaleTo(secondsToPeak, BOUNCE_SCALE)), easeInOut(scaleTo(POP_SECONDS - secondsToPeak, scale))});
}

}  // namespace

bool LineAt::init() {
    if (!BaseLayer::init()) return false;
    Node* layout = loadLayout(LAYER_NAME);
    frame = layout->child<Widget>(Constants::FrameLayer::FRAME);
    closeButton = frame->child<Button>(ObjectName::CLOSE);
    linkImage = frame->child<Widget>(ObjectName::IMAGE);
    frame->setOpacity(0);
    setWidgetEvent(closeButton, [this] { runAnimation(false); });
    setWidgetEvent(linkImage, [] { NativeLauncher::jumpUrl(ACCOUNT_URL); });

    addChild(layout);
    runAnimation(true);
    // This is saved as soon as the invitation appears, without waiting for it to be closed.
    DataManager::getInstance()->saveLineAt();
    return true;
}

void LineAt::runAnimation(bool show) {
    blockInput(BLOCK_SECONDS);
    closeButton->setTouchEnabled(show);
    if (show) {
        frame->setScale(0);
        frame->run(bounceTo(1, POP_SECONDS - BOUNCE_SECONDS));
        frame->run(easeInOut(fadeIn(POP_SECONDS)));
    } else {
        frame->run(bounceTo(0, BOUNCE_SECONDS));
        frame->run(sequence({easeInOut(fadeOut(POP_SECONDS)), call([this] { removeFromParent(); })}));
    }
}
