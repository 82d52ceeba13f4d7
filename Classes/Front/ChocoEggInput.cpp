/*
 * Sets up the icing lock on the shared currentFileNames and draws its keys.
 */
#include "Front/ChocoEggInput.h"

bool ChocoEggInput::init() {
    return initLock(LAYER_NAME, currentFileNames, CORRECT_FILENAMES,
                    {.target = ConditionType::ChocoEggSolved, .blockSeconds = 2.5f, .hideSeconds = 2.5f});
}

std::string ChocoEggInput::getFileName(IconType icon) {
    // Indexed by the enum's value, so the order must stay that of Icing.
    constexpr const char* FILES[] = {"Button_border.png", "Button_dot.png", "Button_sharp.png"};
    return FILES[int(icon)];
}

void ChocoEggInput::showValue(int index, const IconType& icon) {
    // The tag changes along with the picture: DOT gives tag 1 and Button_dot.png.
    control(index)->setTag(int(icon));
    control(index)->setTexture(getFileName(icon));
}
