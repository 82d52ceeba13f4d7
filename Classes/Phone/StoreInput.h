// The password of the phone's second app: five sweets, like those that the broom leaves behind.
#pragma once

#include "Room/ValueLock.h"

enum class StoreSweet { LOLLIPOP, WRAPPED_SWEET, DOUGHNUT, ICE_CREAM, HEART };

/// Unlike the other locks it is not on the stack of views, but lies over the home screen.
class StoreInput : public ValueLock<StoreSweet> {
public:
    using IconType = StoreSweet;
    using enum StoreSweet;

    static constexpr auto LAYER_NAME = "StoreInput.csb";
    static inline const Values DEFAULT_FILENAMES = Values(5, HEART);
    static inline const Values CORRECT_FILENAMES{ICE_CREAM, WRAPPED_SWEET, HEART, LOLLIPOP, DOUGHNUT};
    static inline Values currentFileNames = DEFAULT_FILENAMES;
    static constexpr auto DEFALUT_MESSAGE_JP = "このアプリを入手するには\n\nパスワードが必要です",
                          DEFALUT_MESSAGE_EN = "You need the password\n\nto get this app.",
                          START_INSTALL_JP = "インストールを開始します", START_INSTALL_EN = "Start installation.";

    static StoreInput* create() { return make<StoreInput>(); }
    bool init() override;

    static std::string getFileName(IconType icon);

private:
    Widget* control(int index) const override { return widget(ObjectName::BUTTON, index + 1); }
    Values cycle(int index) const override;
    void showValue(int index, const IconType& icon) override;
    void accept() override { showInstallMessage(); }
    /// Lets the home screen start the installation, and fades away.
    void close() override;

    void showInstallMessage();
    void cancel();
    void fadeAway();
    Label* getAlartLabel() const { return widget(ObjectName::ALART)->child<Label>(ObjectName::LABEL); }
    void setAlartMessage(const std::string& text) { getAlartLabel()->setString(text); }
};
