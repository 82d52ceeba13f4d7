/*
 * Shows, times and replaces the notice about failed saving. show() puts one on the current scene
 * or, without a scene, stores the reason until follow() gets the first one. From then on update()
 * derives everything visible from `age` alone, so a notice can be rebuilt on another scene from
 * its reason and age and go on where it was. The shared Notices object knows the one on show and
 * the reason that waits.
 */
#include "Scene/SaveNotice.h"

#include <cmath>

#include "Common/ByLanguage.h"
#include "Constants/Constants.h"
#include "Manager/SceneManager.h"

namespace {

namespace Names = Constants::SaveNotice;

/// Over every view, dialog and pad, and under the input blocks.
constexpr int NOTICE_Z_ORDER = 900;
constexpr Size REASON_AREA{468, 60};

/// Kept with the game, which a restart makes anew.
struct Notices : engine::Object {
    // Weak, so it does not keep a notice alive after its scene or its own timer has dropped it.
    WeakRef<SaveNotice> shown;
    std::optional<SaveNotice::Why> waiting;  ///< for the first scene
};

Notices& notices() { return *director().instance<Notices>(); }

std::string reasonOf(SaveNotice::Why why) {
    using Why = SaveNotice::Why;
    const char* cause = "";
    switch (why) {
        case Why::Full:
            cause = byLanguage("The disk is full.", "ディスクがいっぱいです。", "디스크가 가득 찼습니다.");
            break;
        case Why::NotAllowed:
            cause = byLanguage("The save folder may not be written in.", "保存フォルダーに書き込めません。",
                               "저장 폴더에 쓸 수 없습니다.");
            break;
        case Why::Missing:
            cause = byLanguage("The save folder has gone.", "保存フォルダーが見つかりません。",
                               "저장 폴더가 없어졌습니다.");
            break;
        case Why::Other:
            cause = byLanguage("The disk reports an error.", "ディスクでエラーが起きました。",
                               "디스크에서 오류가 났습니다.");
            break;
    }
    return std::string(cause) + byLanguage("\nPlay on: the game keeps trying.",
                                           "\nこのまま遊べます。保存は自動でやり直します。",
                                           "\n계속 플레이하세요. 게임이 저장을 계속 시도합니다.");
}

}  // namespace

void SaveNotice::show(Why why) {
    Node* scene = SceneManager::getInstance()->currentScene.get();
    if (!scene) {
        // A later failure overwrites an earlier one that still waits, so the first scene gets the
        // latest reason.
        notices().waiting = why;
        return;
    }
    if (notices().shown) notices().shown->removeFromParent();
    add(scene, why, 0);
}

void SaveNotice::follow(Node* scene) {
    // The exchange empties the slot, so a waiting reason is shown once.
    if (const auto why = std::exchange(notices().waiting, std::nullopt)) add(scene, *why, 0);
    // A strong reference, because `why` and `age` are still read after the old notice has left its
    // parent.
    const Ref<SaveNotice> before = notices().shown.get();
    // A notice that is already fading is not carried over, and one added just above is on this
    // scene already.
    if (!before || before->leaving || before->getParent() == scene) return;
    before->removeFromParent();
    add(scene, before->why, before->age);
}

void SaveNotice::add(Node* scene, Why why, float age) {
    SaveNotice* notice = create(why, age);
    scene->addChild(notice, NOTICE_Z_ORDER);
    notices().shown = notice;
}

bool SaveNotice::init(Why cause, float shownFor) {
    if (!BaseLayer::init()) return false;
    setSwallowTouches(false);
    why = cause;
    age = shownFor;
    layout = loadLayout(Names::NAME);
    addChild(layout);
    card = layout->child(Names::CARD);
    auto* reason = card->child<Label>(Names::REASON);
    reason->setTextArea(REASON_AREA);
    reason->setString(reasonOf(why));
    setGlobalZOrder(NOTICE_Z_ORDER);
    // Sets the opacity for the given age before the first frame: 0 for a new notice, full for one
    // carried over after 3 seconds.
    update(0);
    scheduleUpdate();
    return true;
}

bool SaveNotice::claimsTouch(Vec2 location) const { return !leaving && card->getBoundingBox().contains(location); }

void SaveNotice::onTouchEnded(Vec2) {
    // It fades from where it is, as if its time had run out.
    leaving = true;
    // At opacity 128 the age becomes about 8.5, where update() computes 128 again. The maximum
    // keeps a fade that has already begun from stepping back.
    age = std::max(age, FADE_IN_SECONDS + SHOWN_SECONDS + FADE_OUT_SECONDS * (1 - layout->getOpacity() / 255.0f));
}

void SaveNotice::update(float dt) {
    age += dt;
    const float fadingOut = age - FADE_IN_SECONDS - SHOWN_SECONDS;
    if (fadingOut >= FADE_OUT_SECONDS) {
        // Nothing may follow the removal, which can destroy the notice.
        removeFromParent();
        return;
    }
    // Once set it stays set: a tap at full opacity puts the age at 8.3, where the time past the
    // end is still 0.
    leaving = leaving || fadingOut > 0;
    // The smallest share wins: the rise over the first 0.3 seconds, full, or the fall after 8.3
    // seconds. At 8.5 seconds, 0.2 of the 0.4 are over, which gives one half.
    const float shownShare = std::min({1.0f, age / FADE_IN_SECONDS, 1 - std::max(0.0f, fadingOut) / FADE_OUT_SECONDS});
    layout->setOpacity(uint8_t(std::lround(255 * shownShare)));
}
