// The switches for the sound effects, the music and the vibration. Each takes effect, and is stored, at once.
#pragma once

#include "Common/BaseLayer.h"

class SettingLayer : public BaseLayer {
public:
    static SettingLayer* create() { return make<SettingLayer>(); }
    ~SettingLayer() override;
    bool init() override;

    /// Whether the switch of this name is on.
    static bool getFlg(const std::string& name);
    /// Flips it.
    static void setFlg(const std::string& name);

private:
    static void setupButton(Widget* row);
    static void flip(Widget* row);
};
