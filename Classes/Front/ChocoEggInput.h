// The egg's lock: six icings, like those of the marshmallows at the fountain.
#pragma once

#include "Room/ValueLock.h"

// Defines a lock of six places, each offering the same three icings. The enum stands outside the
// class because the base class needs it as a template argument. The entered values are static, so
// they outlive the view, and the egg's close-up reads them.
enum class Icing { BORDER, DOT, SHARP };

class ChocoEggInput : public ValueLock<Icing> {
public:
    using IconType = Icing;
    using enum Icing;

    static constexpr auto LAYER_NAME = "ChocoEggInput.csb";
    static inline const Values DEFAULT_FILENAMES = Values(6, BORDER);
    static inline const Values CORRECT_FILENAMES{DOT, SHARP, BORDER, SHARP, DOT, BORDER};
    static inline Values currentFileNames = DEFAULT_FILENAMES;

    static ChocoEggInput* create() { return make<ChocoEggInput>(); }
    bool init() override;

    static std::string getFileName(IconType icon);

private:
    Values cycle(int) const override { return {BORDER, DOT, SHARP}; }
    void showValue(int index, const IconType& icon) override;
};
