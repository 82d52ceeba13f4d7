// How both of the phone's games begin: a title with a start button, a few pages of rules, and a blackout.
#pragma once

#include "Common/BaseLayer.h"

class MiniGame : public BaseLayer {
protected:
    /// The Japanese texts and title are those of the layout.
    struct PageText {
        const char *english, *korean;
    };
    struct Opening {
        const char *music, *englishTitle;
        std::vector<PageText> pages;
        /// From the start button to the first page.
        float firstPageDelay;
        /// From the end of the last page: until `setup`, and for how long the input is ignored.
        float setupDelay, blockSeconds;
    };

    bool initGame(const std::string& layerName, Opening gameOpening);
    /// Play begins, while the screen is dark.
    virtual void setup() = 0;
    /// Back to the home screen, where the input returns after so many seconds.
    static void leave(float blockSeconds);

    /// A child of the layout.
    template <class T = Widget>
    T* widget(std::string_view name) const {
        return layout->child<T>(name);
    }

    Node* layout = nullptr;

private:
    void localize();
    void setupButtons();
    void startAnimation();
    /// Turns the page, if it has fully appeared.
    void tutorial();
    void showNextPage();
    void finishTutorial();
    Widget* page(size_t index) const;

    Opening opening{};
    size_t tutorialPage = 0;
};
