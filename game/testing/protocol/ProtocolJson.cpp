/*
 * Parses and prints message text and holds the typed helpers that the messages build on. The read
 * overloads share one rule: a missing key leaves the caller's value alone, which is how defaults
 * survive fromJson.
 */
#include "game/testing/protocol/ProtocolJson.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonText.h"

#include <charconv>
#include <cstdlib>

namespace game::testing {

// Text that parses but isn't an object, such as [1], is refused too. `error` may be null and is
// written only on failure.
std::optional<ProtocolValue> ProtocolJson::parseObject(std::string_view text, std::string* error) {
    engine::JsonText::Result<ProtocolValue> read = engine::JsonText::read<ProtocolValue>(text, "message");
    if (read.json && !read.json->is_object()) {
        if (error) *error = "a message must be a JSON object";
        return std::nullopt;
    }
    if (!read.json && error) *error = read.error;
    return std::move(read.json);
}

std::string ProtocolJson::compact(const ProtocolValue& value) {
    // Bad UTF-8 in a text is replaced, never thrown.
    return value.dump(-1, ' ', false, ProtocolValue::error_handler_t::replace);
}

// Goes through the shortest text that identifies the float: 0.1f widened directly would print as
// 0.10000000149011612, but "0.1" parsed as a double prints as 0.1.
ProtocolValue ProtocolJson::number(float value) {
    char buffer[32];
    // to_chars adds no terminator, so one byte is held back for the one strtod needs.
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    if (result.ec != std::errc()) return static_cast<double>(value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

ProtocolValue ProtocolJson::texts(const std::vector<std::string>& values) {
    ProtocolValue out = ProtocolValue::array();
    for (const std::string& v : values) out.push_back(v);
    return out;
}

// A value of another type, null included, counts as missing.
void ProtocolJson::read(const ProtocolValue& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it != object.end() && it->is_string()) out = it->get<std::string>();
}

void ProtocolJson::read(const ProtocolValue& object, const char* key, bool& out) {
    auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) out = it->get<bool>();
}

void ProtocolJson::read(const ProtocolValue& object, const char* key, int32_t& out) {
    auto it = object.find(key);
    if (it != object.end()) engine::jsonNumberAs(*it, out);
}

void ProtocolJson::read(const ProtocolValue& object, const char* key, int64_t& out) {
    auto it = object.find(key);
    if (it != object.end()) engine::jsonNumberAs(*it, out);
}

void ProtocolJson::read(const ProtocolValue& object, const char* key, float& out) {
    auto it = object.find(key);
    if (it != object.end()) engine::jsonNumberAs(*it, out);
}

void ProtocolJson::read(const ProtocolValue& object, const char* key, std::vector<std::string>& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return;
    // Replaces the defaults instead of appending to them, and only once the value is known to be
    // an array.
    out.clear();
    for (const ProtocolValue& e : *it) out.push_back(e.is_string() ? e.get<std::string>() : std::string());
}

} // namespace game::testing
