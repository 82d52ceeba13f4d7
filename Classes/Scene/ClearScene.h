// The ending, both of the escape and of the bear hunt. Either one starts a new hunt.
#pragma once

#include "Scene/Scene.h"

class ClearScene : public Quorin::Scene {
public:
    static ClearScene* create() { return make<ClearScene>(); }
    bool init() override;

private:
    /// Clicks after the action, silently for the caption.
    void setWidgetEvent(Widget* widget, std::function<void()> action);

    void createButtons();
    void localize();
    /// The camera's way over the picture, and then the caption.
    void runAnimation();
    void onCaptionTapped();
    /// The request for a review that comes before the first end panel.
    void showAndroidReview();
    /// The end panel.
    void showNextLayer();
    /// The news that there are bears to find.
    void showFrameLayer();
    void enableButtons();
    void openStore();
    void sceneTransition();

    Node *layout = nullptr, *background = nullptr;
    Widget *endPanel = nullptr, *caption = nullptr;
    Button *reviewButton = nullptr, *titleButton = nullptr;
    bool allBears = false;
};
