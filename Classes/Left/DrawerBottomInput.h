// The bottom drawer's lock: hearts and stars, like those that the mould cuts from the dough.
#pragma once

#include "Room/ValueLock.h"

enum class DoughShape { HEART, STAR };

class DrawerBottomInput : public ValueLock<DoughShape> {
public:
    using IconType = DoughShape;
    using enum DoughShape;

    static constexpr auto LAYER_NAME = "DrawerBottomInput.csb";
    static inline const Values DEFAULT_FILENAMES = Values(6, HEART);
    static inline const Values CORRECT_FILENAMES{STAR, HEART, HEART, STAR, HEART, STAR};
    static inline Values currentFileNames = DEFAULT_FILENAMES;

    static DrawerBottomInput* create() { return make<DrawerBottomInput>(); }
    bool init() override {
        const auto isDoughCut = [] { return isUsed(ItemType::Mould); };
        return initLock(LAYER_NAME, currentFileNames, CORRECT_FILENAMES,
                        {.target = ConditionType::BottomDrawerSolved, .gate = isDoughCut});
    }

    static std::string getFileName(IconType icon) { return icon == HEART ? "Button_Heart1.png" : "Button_Star1.png"; }

    /// Where the views of the cabinet from further away show the shapes.
    static constexpr auto SHAPES = "shapes";
    /// Shows the shapes on another view's copy of the keys: the images under `shapes` named `stem` and "1" to "6".
    static void showOn(Node* shapes, const std::string& stem = "") {
        const Values& shown = valuesShown(ConditionType::BottomDrawerSolved, currentFileNames, CORRECT_FILENAMES);
        for (int index = 0; index < int(shown.size()); ++index)
            shapes->child<Widget>(stem + std::to_string(index + 1))->setTexture(getFileName(shown[index]));
    }

private:
    Values cycle(int) const override { return {HEART, STAR}; }

    void showValue(int index, const IconType& icon) override {
        control(index)->setTag(int(icon));
        control(index)->child<Widget>(ObjectName::OBJ)->setTexture(getFileName(icon));
    }
};
