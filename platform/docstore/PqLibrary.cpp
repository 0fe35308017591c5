/*
 * The list of names expands into one expression starting with true, so the table's slots and their
 * binding stay matched.
 */
#include "platform/docstore/PqLibrary.h"

namespace platform {

const PqLibrary* PqLibrary::get() {
    return engine::sharedLibraryTable<PqLibrary>("libpq.so.5", "DocumentStore",
                                                 [](engine::SharedLibrary& library, PqLibrary& table) {
        return true DESKBOUND_PQ_FUNCTIONS(DESKBOUND_BIND_FUNCTION);
    });
}

} // namespace platform
