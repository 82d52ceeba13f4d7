/*
 * Carries calls both ways between the game and its host. Outgoing calls look up a host method by
 * name and signature and run it with the given arguments. Incoming ones go through a table of
 * lambdas that is built once and handed out by reference.
 */
#include "NativeLauncher.h"

#include "Common/ByLanguage.h"
#include "Common/FrameLayer.h"
#include "Constants/MessageConstants.h"
#include "Manager/DataManager.h"

using engine::MethodTable;

namespace {

constexpr auto TAKES_TEXT = "(Ljava/lang/String;)V";
constexpr int NOTIFICATION_DELAY = 8, NOTIFICATION_ID = 1;
constexpr float VIBRATION_SECONDS = 0.05f;

// The signature is in JNI notation and must agree with the types and order of `arguments`: "(F)V"
// goes with one float, "(I)V" with one int.
void callHost(const char* name, const char* signature, const MethodTable::Arguments& arguments = {}) {
    if (const auto* method = director().hostMethods().find(name, signature)) (*method)(arguments);
}

/// Once, however many links have failed while the player was reading it.
void tellLinkNotOpened() {
    namespace Messages = MessageConstants::FrameLayer;
    static WeakRef<FrameLayer> shown;
    // The weak reference does not keep the dialog alive, so once the dialog is gone the next
    // failure can show a new one.
    if (shown) return;
    shown =
        FrameLayer::createWithText(FrameLayer::FRAME_OK, Messages::EN_LINK_NOT_OPENED, FrameLayer::fileName::WARNING);
    shown->setText(byLanguage(Messages::EN_LINK_NOT_OPENED, Messages::LINK_NOT_OPENED, "페이지를 열 수 없습니다."));
}

MethodTable makeEntries() {
    MethodTable entries;
    // The text is only logged; nothing is executed. An empty argument list makes `at` throw, and
    // an argument of another type makes `std::get` throw.
    entries.add("executeCpp", TAKES_TEXT, [](const MethodTable::Arguments& arguments) {
        Log::debug("%s", std::get<std::string>(arguments.at(0)).c_str());
        return MethodTable::Value();
    });
    entries.add("showAlert", TAKES_TEXT, [](const MethodTable::Arguments& arguments) {
        director().device().showMessageBox(std::get<std::string>(arguments.at(0)), "");
        return MethodTable::Value();
    });
    entries.add("linkNotOpened", "()V", [](const MethodTable::Arguments&) {
        tellLinkNotOpened();
        return MethodTable::Value();
    });
    entries.add("isJapan", "()Z",
                [](const MethodTable::Arguments&) { return currentLanguage() == Language::Japanese; });
    return entries;
}

}  // namespace

void NativeLauncher::jumpUrl(const std::string& url) { callHost("jumpUrl", TAKES_TEXT, {url}); }

void NativeLauncher::push(int, const std::string& text, int) {
    // The host receives the text, then the delay, then the id. `cancel` passes the same id.
    callHost("push", "(Ljava/lang/String;II)V", {text, NOTIFICATION_DELAY, NOTIFICATION_ID});
}

void NativeLauncher::cancel() { callHost("deletePush", "(I)V", {NOTIFICATION_ID}); }

void NativeLauncher::hideHeaderBanner() { callHost("hideHeaderBanner", "()V"); }

void NativeLauncher::hideFooterBanner() { callHost("hideFooterBanner", "()V"); }

void NativeLauncher::hidePanelView(int slot) { callHost("hidePanelView", "(I)V", {slot}); }

void NativeLauncher::vibration() {
    if (DataManager::getInstance()->isVib()) callHost("vibration", "(F)V", {VIBRATION_SECONDS});
}

const MethodTable& NativeLauncher::entries() {
    // Built at the first call. The language guarantees that this happens once even if several
    // threads arrive together, which matters because the host may call from any of them.
    static const MethodTable table = makeEntries();
    return table;
}
