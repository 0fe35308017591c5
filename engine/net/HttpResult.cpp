/*
 * Looks up response headers by name and gives statuses a printable name for messages.
 */
#include "engine/net/HttpResult.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string HttpResult::header(std::string_view name) const {
    auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // Names of different length do not match, and the first match wins. A header with an empty
    // value looks the same as a missing one.
    for (const auto& [key, value] : headers)
        if (std::equal(key.begin(), key.end(), name.begin(), name.end(), same)) return value;
    return {};
}

const char* httpStatusName(HttpStatus status) {
    switch (status) {
    case HttpStatus::Succeeded: return "Succeeded";
    case HttpStatus::HttpError: return "HttpError";
    case HttpStatus::TimedOut: return "TimedOut";
    case HttpStatus::Cancelled: return "Cancelled";
    case HttpStatus::NetworkError: return "NetworkError";
    case HttpStatus::BadContent: return "BadContent";
    }
    // Reached only by a value outside the enum.
    return "?";
}

} // namespace engine
