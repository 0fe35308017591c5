#pragma once
// The libcurl functions the engine calls, from the library opened and set up
// (curl_global_init) with the first transfer rather than at start
// (engine/util/SharedLibrary.h says why). Call them as
// `curl->curl_easy_init()` on the table get() returns.

#include "engine/util/SharedLibrary.h"

#include <curl/curl.h>

#define DESKBOUND_CURL_FUNCTIONS(X)                                                                               \
    X(curl_easy_cleanup) X(curl_easy_getinfo) X(curl_easy_init) X(curl_easy_nextheader) X(curl_easy_perform)    \
    X(curl_easy_setopt) X(curl_easy_strerror) X(curl_free) X(curl_global_cleanup) X(curl_global_init)           \
    X(curl_slist_append) X(curl_slist_free_all) X(curl_url) X(curl_url_cleanup) X(curl_url_get) X(curl_url_set)

namespace engine {

struct CurlLibrary {
    DESKBOUND_CURL_FUNCTIONS(DESKBOUND_FUNCTION_SLOT)

    // The table, its library opened and set up on the first call from any
    // thread; null when libcurl is missing or would not start (said once in
    // the log).
    static const CurlLibrary* get();
};

} // namespace engine
