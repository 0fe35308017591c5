/*
 * Checks a path in one pass that counts its segments; the count's parity then tells a collection
 * from a document, and 0 stands for a malformed path.
 */
#include "platform/docstore/DocumentStore.h"

namespace platform {

const char* storeStatusName(StoreStatus status) {
    switch (status) {
    case StoreStatus::Ok: return "ok";
    case StoreStatus::BadPath: return "bad path";
    case StoreStatus::NotOwner: return "not owner";
    case StoreStatus::ConditionFailed: return "condition failed";
    case StoreStatus::Unavailable: return "unavailable";
    }
    return "unknown";
}

namespace {

constexpr std::size_t kMaxSegment = 128;
constexpr std::size_t kMaxSegments = 16;

// The number of valid segments, or 0 when any segment is malformed.
std::size_t validSegments(const std::string& path) {
    if (path.empty()) return 0;
    std::size_t segments = 0, length = 0;
    for (char c : path) {
        if (c == '/') {
            // An empty segment, as in "/a" or "a//b"; a trailing slash is caught after the loop.
            if (length == 0) return 0;
            ++segments;
            length = 0;
            continue;
        }
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '-';
        if (!allowed || ++length > kMaxSegment) return 0;
    }
    if (length == 0) return 0;
    // The last segment has no slash behind it: "live_ops/spring" counts 1 in the loop and 2 here,
    // a document path.
    ++segments;
    return segments <= kMaxSegments ? segments : 0;
}

} // namespace

bool isCollectionPath(const std::string& path) {
    const std::size_t n = validSegments(path);
    return n > 0 && n % 2 == 1;
}

bool isDocumentPath(const std::string& path) {
    const std::size_t n = validSegments(path);
    return n > 0 && n % 2 == 0;
}

} // namespace platform
