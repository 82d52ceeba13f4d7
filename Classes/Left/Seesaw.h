// The seesaw by the post box, which several views show from their own side.
#pragma once

#include "Common/EngineNames.h"
#include "Room/Story.h"

namespace Seesaw {

/// Whether the balloon of this scenario has been shot, so that its rider has thrown the dynamite.
inline bool isSprung() { return isComplete(byScenario(ConditionType::BalloonShot, ConditionType::HuntBalloonShot)); }

/// Shows whoever has landed on it: the chocolate man, or in the hunt a bear, until that is taken.
inline void showRider(Node* postman, Node* bear) {
    postman->setVisible(isSprung() && !isBearHunt());
    bear->setVisible(isComplete(ConditionType::HuntBalloonShot) && !isGot(ItemType::BearAtSeesaw));
}

}  // namespace Seesaw
