// A label over the top of the screen that tells the player that their progress is not being saved, why, and that the
// game keeps trying. Play goes on under it.
#pragma once

#include "Common/BaseLayer.h"
#include "Engine/Platform.h"

/// A tap on it puts it away, and it goes by itself after a few seconds. It keeps no touch from what lies under it, such
/// as the item bar, so a tap there also does what it would have done without the notice. It lies below the input
/// blocks, so that a block keeps out a tap on it as on anything else.
class SaveNotice : public BaseLayer {
public:
    using Why = engine::StorageFailure::Kind;

    static constexpr float FADE_IN_SECONDS = 0.3f, SHOWN_SECONDS = 8, FADE_OUT_SECONDS = 0.4f;

    /// On the current scene, in place of one that shows. Without a scene, it waits for `follow` to bring the first.
    static void show(Why why);
    /// Brings the notice that shows, or waits, onto the new scene, which would otherwise take it away before its time.
    static void follow(Node* scene);

    using BaseLayer::init;
    bool init(Why why, float age);

private:
    static SaveNotice* create(Why why, float age) {
        return make<SaveNotice, bool (SaveNotice::*)(Why, float)>(&SaveNotice::init, why, age);
    }
    static void add(Node* scene, Why why, float age);

    bool claimsTouch(Vec2 location) const override;
    void onTouchEnded(Vec2 location) override;
    void update(float dt) override;

    Why why = Why::Other;
    float age = 0;  ///< seconds shown so far
    bool leaving = false;
    Node* layout = nullptr;
    Node* card = nullptr;
};
