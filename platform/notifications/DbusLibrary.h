#pragma once
// The libdbus functions desktop notifications call, from the library opened
// when a session bus is there to talk to rather than at start
// (engine/util/SharedLibrary.h says why). Call them as
// `dbus->dbus_error_init(...)` on the table get() returns.

#include "engine/util/SharedLibrary.h"

#include <dbus/dbus.h>

#define DESKBOUND_DBUS_FUNCTIONS(X)                                                                       \
    X(dbus_bus_get_private) X(dbus_bus_name_has_owner) X(dbus_connection_close)                          \
    X(dbus_connection_send_with_reply_and_block) X(dbus_connection_set_exit_on_disconnect)               \
    X(dbus_connection_unref) X(dbus_error_free) X(dbus_error_init) X(dbus_error_is_set)                  \
    X(dbus_message_iter_append_basic) X(dbus_message_iter_close_container) X(dbus_message_iter_init_append) \
    X(dbus_message_iter_open_container) X(dbus_message_new_method_call) X(dbus_message_unref)

namespace platform {

struct DbusLibrary {
    DESKBOUND_DBUS_FUNCTIONS(DESKBOUND_FUNCTION_SLOT)

    // The table, its library opened on the first call from any thread; null
    // when libdbus or one of its functions is missing (said once in the log).
    static const DbusLibrary* get();
};

} // namespace platform
