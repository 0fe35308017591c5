/*
 * Holds one private session-bus connection for the object's life and sends each notification over
 * it as a blocking method call. The constructor keeps the connection only after its checks have
 * passed, so a non-null connection_ also means that the function table was loaded. show() and the
 * destructor rely on this and use the table without testing it.
 */
#include "platform/notifications/DesktopNotifier.h"

#include "engine/log/Log.h"
#include "engine/util/Utf.h"
#include "platform/notifications/DbusLibrary.h"

#include <cstdlib>

namespace platform {

namespace {

constexpr const char* kTag = "DesktopNotifier";
constexpr const char* kService = "org.freedesktop.Notifications";

// Valid text passes unchanged; other text takes a round trip through UTF-16, because libdbus
// requires UTF-8 in string arguments.
std::string clean(const std::string& text) {
    return engine::isValidUtf8(text) ? text : engine::utf16ToUtf8(engine::utf8ToUtf16(text));
}

} // namespace

DesktopNotifier::DesktopNotifier() {
    // Without an address libdbus would try to launch a bus of its own.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) {
        engine::Log::info(kTag, "no session bus: notifications are only kept in the schedule");
        return;
    }
    const DbusLibrary* dbus = DbusLibrary::get();
    if (!dbus) return; // said in the log: notifications are only kept in the schedule
    DBusError error;
    dbus->dbus_error_init(&error);
    // A private connection belongs to this object alone and may be closed by it, which libdbus
    // forbids for a shared one.
    DBusConnection* connection = dbus->dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!connection) {
        engine::Log::warning(kTag, std::string("session bus unreachable: ") + (error.message ? error.message : "?"));
        dbus->dbus_error_free(&error);
        return;
    }
    // By default libdbus ends the process when such a connection drops; losing the desktop's bus
    // must not end the game.
    dbus->dbus_connection_set_exit_on_disconnect(connection, FALSE);
    // A failed query also answers false, so it ends like a missing daemon.
    bool owned = dbus->dbus_bus_name_has_owner(connection, kService, &error);
    if (dbus->dbus_error_is_set(&error)) dbus->dbus_error_free(&error);
    if (!owned) {
        engine::Log::info(kTag, "no notification daemon on the session bus");
        // A private connection must be closed before its last reference is dropped.
        dbus->dbus_connection_close(connection);
        dbus->dbus_connection_unref(connection);
        return;
    }
    connection_ = connection;
}

DesktopNotifier::~DesktopNotifier() {
    if (!connection_) return;
    const DbusLibrary* dbus = DbusLibrary::get(); // connected: it is there
    dbus->dbus_connection_close(connection_);
    dbus->dbus_connection_unref(connection_);
}

bool DesktopNotifier::show(const std::string& title, const std::string& body) {
    if (!connection_) return false;
    const DbusLibrary* dbus = DbusLibrary::get(); // connected: it is there
    DBusMessage* message = dbus->dbus_message_new_method_call(kService, "/org/freedesktop/Notifications", kService, "Notify");
    if (!message) return false;
    const std::string summaryText = clean(title.empty() ? std::string("Deskbound") : title);
    const std::string bodyText = clean(body);
    const char* app = "Deskbound";
    const char* icon = "";
    // Basic values are appended by address, so each string needs a pointer variable, with
    // summaryText and bodyText alive behind it.
    const char* summary = summaryText.c_str();
    const char* text = bodyText.c_str();
    // Zero asks for a new notification instead of replacing an earlier one; the -1 timeout leaves
    // the display time to the daemon.
    dbus_uint32_t replaces = 0;
    dbus_int32_t timeout = -1;
    DBusMessageIter args, actions, hints;
    dbus->dbus_message_iter_init_append(message, &args);
    // Order and types follow Notify's signature, susssasa{sv}i. Actions and hints cannot be left
    // out, so they go as empty containers. The chain stops at the first append that fails, and the
    // message is then not sent.
    bool built = dbus->dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
                 dbus->dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
                 dbus->dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &icon) &&
                 dbus->dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &summary) &&
                 dbus->dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &text) &&
                 dbus->dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
                 dbus->dbus_message_iter_close_container(&args, &actions) &&
                 dbus->dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
                 dbus->dbus_message_iter_close_container(&args, &hints) &&
                 dbus->dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
    bool shown = false;
    if (built) {
        DBusError error;
        dbus->dbus_error_init(&error);
        // Waits up to 2000 ms, holding up the caller. A null reply covers a timeout, a lost bus
        // and an error answer; error is then set and has to be freed.
        DBusMessage* reply = dbus->dbus_connection_send_with_reply_and_block(connection_, message, 2000, &error);
        if (reply) {
            shown = true;
            dbus->dbus_message_unref(reply);
        } else {
            engine::Log::warning(kTag, std::string("Notify failed: ") + (error.message ? error.message : "?"));
            dbus->dbus_error_free(&error);
        }
    }
    // Sending does not take over this reference, so it is dropped whether or not the message went
    // out.
    dbus->dbus_message_unref(message);
    return shown;
}

} // namespace platform
