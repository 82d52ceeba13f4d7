#include "Phone/GameLayer.h"

#include "Phone/FirstGameLayer.h"
#include "Phone/SecondGameLayer.h"

bool GameLayer::initWithItemType(Game number) {
    if (!initCloseUp(LAYER_NAME)) return false;
    // The present floats out at the top and falls out at the bottom.
    setClipsChildren(true);
    if (number == Game::Tiles) {
        game = SecondGameLayer::create();
    } else {
        game = FirstGameLayer::create();
    }
    addChild(game);
    return true;
}

void GameLayer::close(std::function<void()> done) {
    ObjectLayer::close(std::move(done));
    SoundManager::getInstance()->changeBackGroundMusic(Sound::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
}

void GameLayer::touch(Vec2 location) {
    if (location.y > VIEW_AREA.y && location.y < VIEW_AREA.top() && !isCoveredAt(location)) game->touch(location);
}

// The scene passes on every touch, also one that is meant for a menu, the memo pad, a dialog or a zoom.
bool GameLayer::isCoveredAt(Vec2 location) const {
    for (const Node* taker = director().swallowerAt(location); taker; taker = taker->getParent()) {
        if (taker == this) return false;
    }
    return true;
}

void GameLayer::onContactBegin(engine::PhysicsContact& contact) {
    if (auto* balloonGame = dynamic_cast<FirstGameLayer*>(game)) balloonGame->onContactBegin(contact);
}
