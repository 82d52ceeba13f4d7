// The game's one dialog: a message under an icon, with up to two answers.
#pragma once

#include "Common/BaseLayer.h"

/// It puts itself on the current scene, and keeps all touches from what lies under it.
class FrameLayer : public BaseLayer {
public:
    enum FrameType : int {
        FRAME_MESSAGE = 0,  ///< no buttons: the player cannot dismiss it
        FRAME_OK = 1,
        FRAME_YES_NO = 2,
    };

    /// The icons.
    struct fileName {
        static constexpr auto ESCAPE = "quillet-handshake-6-240.png";
        static constexpr auto HINT = "quillet-light-bulb-18-240-2.png";
        static constexpr auto WARNING = "quillet-warning-3-240.png";
        static constexpr auto CLEAR = "clear.png";
    };

    static constexpr auto EN_YES = "Yes", EN_NO = "No", EN_OK = "OK", BORING = "Boring";

    static FrameLayer* createWithText(FrameType kind, const std::string& message, const std::string& imageFile) {
        return make<FrameLayer>(&FrameLayer::initWithText, kind, message, imageFile);
    }
    FrameLayer();
    ~FrameLayer() override;
    bool initWithText(FrameType kind, const std::string& message, const std::string& imageFile);

    /// A Japanese message is a picture in the layout, which shows only once it has been set here.
    void setMessage(const std::string& message);
    /// A message that has no picture, which shows as text in every language.
    void setText(const std::string& text);
    /// What Yes does before the dialog closes.
    void setTouchEvent(std::function<void()> action);
    /// What No does instead of closing the dialog.
    void setTouchEventNo(std::function<void()> action);
    /// Takes away the line between the message and the buttons.
    void hideInnerFrame();

    void show();
    void close() { runAnimation(false); }

private:
    /// After a tap the button rests for a second. The global touch lock plays no part.
    static void setWidgetEvent(Button* button, std::function<void()> action);

    void createButtons();
    void setup();
    void hiddenButtons();
    void hiddenNoButton();
    void fitMessage();
    void runAnimation(bool open);

    Button *yesButton = nullptr, *noButton = nullptr, *closeButton = nullptr;
    Sprite* frameNode = nullptr;
    FrameType frameType = FRAME_YES_NO;
    Label* messageLabel = nullptr;
};
