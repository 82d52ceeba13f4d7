/*
 * Sends the one pending text to the desktop's notification service over a private bus connection
 * that is opened for this call and closed after it. deliverIfDue does nothing before the due time,
 * then empties the slot before it tries to send, so a failed attempt is logged and not repeated.
 * The caller is blocked until the reply comes or PATIENCE_MS, three seconds, have passed.
 */
#include "Reminder.h"

#include <dbus/dbus.h>

#include <utility>

#include "Engine/Log.h"
#include "Host/Shared/Owned.h"

namespace host {
namespace {

using Message = Owned<DBusMessage, dbus_message_unref>;

constexpr auto SERVICE = "org.freedesktop.Notifications";
constexpr int PATIENCE_MS = 3000;

/// The service reads the body as markup.
std::string escaped(const std::string& text) {
    std::string result;
    for (const char c : text) result += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return result;
}

Message notification(const char* title, const char* body) {
    Message message(dbus_message_new_method_call(SERVICE, "/org/freedesktop/Notifications", SERVICE, "Notify"));
    const uint32_t replaces = 0;
    const int32_t defaultTimeout = -1;
    const char* icon = "";
    // The order is that of Notify's signature. The title serves twice, as the application's name
    // and as the heading.
    dbus_message_append_args(message.get(), DBUS_TYPE_STRING, &title, DBUS_TYPE_UINT32, &replaces, DBUS_TYPE_STRING,
                             &icon, DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING, &body, DBUS_TYPE_INVALID);
    DBusMessageIter arguments, empty;
    dbus_message_iter_init_append(message.get(), &arguments);
    // Both arrays stay empty, but without them the message would not match the signature.
    for (const char* actionsThenHints : {"s", "{sv}"}) {
        dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, actionsThenHints, &empty);
        dbus_message_iter_close_container(&arguments, &empty);
    }
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &defaultTimeout);
    return message;
}

bool notifyDesktop(const std::string& title, const std::string& text) {
    if (!dbus_validate_utf8(text.c_str(), nullptr)) return false;  // the library would abort
    const Owned<DBusConnection, dbus_connection_unref> bus(dbus_bus_get_private(DBUS_BUS_SESSION, nullptr));
    if (!bus) return false;
    // A bus connection would otherwise end the whole process when the bus goes away.
    dbus_connection_set_exit_on_disconnect(bus.get(), false);
    const Message request = notification(title.c_str(), escaped(text).c_str());
    const Message reply(dbus_connection_send_with_reply_and_block(bus.get(), request.get(), PATIENCE_MS, nullptr));
    // A private connection has to be closed before its last reference is dropped, which happens on
    // return.
    dbus_connection_close(bus.get());
    return bool(reply);
}

}  // namespace

void Reminder::deliverIfDue(const std::string& title, int64_t now) {
    if (!pending || now < pending->due) return;
    const std::string text = std::exchange(pending, {})->text;
    if (!notifyDesktop(title, text)) engine::log::warning("no notification service to show this: %s", text.c_str());
}

}  // namespace host
