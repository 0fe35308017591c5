/*
 * Ties the macro list of libdbus functions to a lookup table, so that a listed name gets both slot
 * and binding.
 */
#include "platform/notifications/DbusLibrary.h"

namespace platform {

const DbusLibrary* DbusLibrary::get() {
    return engine::sharedLibraryTable<DbusLibrary>("libdbus-1.so.3", "DesktopNotifier",
                                                   [](engine::SharedLibrary& library, DbusLibrary& table) {
        return true DESKBOUND_DBUS_FUNCTIONS(DESKBOUND_BIND_FUNCTION);
    });
}

} // namespace platform
