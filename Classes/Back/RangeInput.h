// The oven's lock: five dials, for the witch's five flasks. The last dial has to be found first.
#pragma once

#include "Back/LevelLock.h"

class RangeInput : public LevelLock {
public:
    static constexpr auto LAYER_NAME = "RangeInput.csb";
    static inline const Values DEFAULT_BAR_LIST = Values(5, 1);
    /// The last value must not be the default, or the oven would open without the missing dial.
    static inline const Values CORRECT_BAR_LIST{2, 3, 1, 2, 3};
    static inline Values currentBarList = DEFAULT_BAR_LIST;

    /// Where the views of the oven draw its dials.
    static constexpr auto DIALS = "dials";

    static RangeInput* create() { return make<RangeInput>(); }
    bool init() override;
    /// Sets another view's copy of the dials, named "1" to "5" under `dials`. The last shows once it is fitted.
    static void showOn(Node* dials);

private:
    void press(int index) override;
    void mountDial();
};
