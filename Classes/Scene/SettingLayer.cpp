/*
 * Runs three switches that share one set of functions, told apart by the name of their row in the
 * layout. setupButton() draws the stored state, and a tap goes through flip(), which stores the
 * opposite with setFlg(), reads it back with getFlg() and moves the knob to match. The state
 * itself lives in DataManager, so the layer holds none.
 */
#include "Scene/SettingLayer.h"

#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Engine/Audio.h"
#include "Manager/AdManager.h"
#include "Manager/DataManager.h"
#include "NativeLauncher.h"
#include "Room/Staging.h"

namespace {

namespace Names = Constants::SettingLayer;

constexpr auto VIB = "vib", ON = "on";
constexpr Vec2 KNOB_ON{115, 53}, KNOB_OFF{48, 53};
constexpr float SLIDE_SECONDS = 0.2f, CLICK_VOLUME = 0.5f;

// A volume is either 0 or full after a flip: 0 becomes full, and anything else becomes 0.
int flipped(int volume) { return volume == 0 ? DataManager::FULL_VOLUME : 0; }

}  // namespace

SettingLayer::~SettingLayer() { AdManager::getInstance()->showPanelView(); }

bool SettingLayer::init() {
    if (!BaseLayer::init()) return false;
    AdManager::getInstance()->hideNativeMovie();
    Node* layout = loadLayout(Names::NAME);
    addChild(layout);
    setWidgetEvent(layout->child<Button>(Names::CLOSE), [this] {
        playEffect(Sound::NO_BTN, CLICK_VOLUME);
        removeFromParent();
    });
    for (const char* name : {Names::SE, Names::BGM, VIB}) setupButton(layout->child<Widget>(name));
    return true;
}

// A volume counts as on only at exactly the full value, and an unknown name reads as off.
bool SettingLayer::getFlg(const std::string& name) {
    const DataManager* data = DataManager::getInstance();
    if (name == Names::SE) return data->getSeVolume() == DataManager::FULL_VOLUME;
    if (name == Names::BGM) return data->getBgmVolume() == DataManager::FULL_VOLUME;
    return name == VIB && data->isVib();
}

void SettingLayer::setFlg(const std::string& name) {
    DataManager* data = DataManager::getInstance();
    if (name == Names::SE) {
        data->saveSeVolume(flipped(data->getSeVolume()));
        Log::debug("%d", data->getSeVolume());
    } else if (name == Names::BGM) {
        data->saveBgmVolume(flipped(data->getBgmVolume()));
        // The music that is playing needs its volume changed as well. getFlg() already sees the
        // saved value here, and "on" means the default music level, not the stored full volume.
        director().audio().setMusicVolume(getFlg(name) ? SoundManager::getInstance()->getDefaultBgmVolume() : 0);
    } else if (name == VIB) {
        data->saveVibFlg(!data->isVib());
    }
}

void SettingLayer::setupButton(Widget* row) {
    const bool on = getFlg(row->getName()), japanese = currentLanguage() == Language::Japanese;
    row->child(ON)->setVisible(on);
    row->child(ObjectName::BUTTON)->setPosition(on ? KNOB_ON : KNOB_OFF);
    // Japanese has its caption as a picture, the other languages as a text label.
    row->child(ObjectName::IMAGE)->setVisible(japanese);
    row->child(ObjectName::LABEL)->setVisible(!japanese);
    setWidgetEvent(row, [row] { flip(row); });
}

void SettingLayer::flip(Widget* row) {
    // First, so that the buzz and the click already follow the new setting.
    setFlg(row->getName());
    NativeLauncher::vibration();
    const bool on = getFlg(row->getName());
    playEffect(on ? Sound::YES_BTN : Sound::NO_BTN, CLICK_VOLUME);

    // The row ignores taps while the knob slides, so two slides in opposite directions cannot run
    // at once.
    row->setTouchEnabled(false);
    row->run(after(SLIDE_SECONDS, [row] { row->setTouchEnabled(true); }));
    // The "on" mark changes at once, ahead of the knob.
    row->child(ON)->setVisible(on);
    row->child(ObjectName::BUTTON)->run(easeInOut(moveTo(SLIDE_SECONDS, on ? KNOB_ON : KNOB_OFF)));
}
