#include "engine/net/CurlLibrary.h"

#include <cstdlib>

namespace engine {

namespace {

void (*globalCleanup)() = nullptr; // the library's, run at exit once it was set up

void cleanUp() { globalCleanup(); }

} // namespace

const CurlLibrary* CurlLibrary::get() {
    return sharedLibraryTable<CurlLibrary>("libcurl.so.4", "Http", [](SharedLibrary& library, CurlLibrary& table) {
        const bool bound = true DESKBOUND_CURL_FUNCTIONS(DESKBOUND_BIND_FUNCTION);
        // The process's one set-up, here once: nothing else in it uses libcurl.
        if (!bound || table.curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
        globalCleanup = table.curl_global_cleanup;
        std::atexit(cleanUp);
        return true;
    });
}

} // namespace engine
