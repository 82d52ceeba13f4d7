// The phone's lock screen: nine dots, to be linked in one stroke as the spilt paint links its sweets.
#pragma once

#include "Common/BaseLayer.h"

/// A trace begins with a touch on a dot. The phone passes on the rest of that touch.
class PassCodeDisplay : public BaseLayer {
public:
    static constexpr auto LAYER_NAME = "PassCodeDisplay.csb";
    /// The dots count in rows from the top left. The pattern opens the lock in this direction only.
    static inline const std::vector<int> PASSWORD{1, 4, 7, 8, 5, 2, 3, 6, 9}, PASSWORD_REVERS = PASSWORD;
    static constexpr auto DEFAULT_MESSAGE_JP = "パターンを指でなぞってください",
                          DEFAULT_MESSAGE_EN = "Trace the pattern using your finger.",
                          ERROR_MESSAGE_JP = "パターンが一致しません", ERROR_MESSAGE_EN = "not matched.";

    static PassCodeDisplay* create() { return make<PassCodeDisplay>(); }
    bool init() override;

    bool claimsTouch(Vec2) const override { return false; }
    void touch(Vec2 location) override;
    void touchMoved(Vec2 location) override;
    void touchEnded(Vec2 location) override;

private:
    void setupButton(Widget* dot);
    void link(Widget* dot);
    /// The first free dot within reach of the point, if any.
    Widget* getNextButton(Vec2 point) const;
    size_t getPatternCount() const { return entered.size(); }
    /// Draws the line from the dot linked last.
    void stretchBar(Vec2 to);
    void endTrace();

    void unlock();
    void showErrorMessage();
    void showDefaultMessage();

    Node* layout = nullptr;
    Label* message = nullptr;
    std::vector<Widget*> dots;
    /// The tags of the dots linked so far.
    std::vector<int> entered;
    /// Null unless a trace is under way.
    Widget* currentDot = nullptr;
};
