/*
 * Parses the header from left to right with two helpers that take what they matched off the front
 * of the text, so the order of the calls is the grammar. Any mismatch gives nullopt, not a partly
 * filled range.
 */
#include "engine/net/ContentRange.h"

#include <charconv>

namespace engine {

namespace {

// A run of digits at the front of `text`, taken off it.
std::optional<uint64_t> number(std::string_view& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    // For an unsigned type from_chars accepts no sign or leading space, and it reports a value
    // past 64 bits as an error.
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(at - text.data()));
    return value;
}

bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

} // namespace

std::optional<ContentRange> ContentRange::parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    ContentRange range;
    if (!take(text, "bytes ")) return std::nullopt;
    std::optional<uint64_t> first = number(text);
    if (!first || !take(text, "-")) return std::nullopt;
    std::optional<uint64_t> last = number(text);
    if (!last || !take(text, "/") || *last < *first) return std::nullopt;
    range.first = *first;
    range.last = *last;
    if (text == "*") return range;
    range.size = number(text);
    // last is inclusive, so it must stay below size: 0-99/100 passes, 0-99/99 does not. Text left
    // after the size is refused too.
    if (!range.size || !text.empty() || range.last >= *range.size) return std::nullopt;
    return range;
}

} // namespace engine
