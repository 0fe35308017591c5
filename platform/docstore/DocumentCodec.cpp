/*
 * Turns fields into tagged JSON text and back, and works out what a write does to the row it
 * meets. planWrite ties the parts together: it decodes the stored text, tests the precondition and
 * the owner, lays the new fields over the old ones and encodes the result. It touches no database,
 * so the caller has to make sure that the row is still the one planned on when the plan is carried
 * out.
 */
#include "platform/docstore/DocumentCodec.h"
#include "engine/core/JsonText.h"

#include "engine/util/SecureRandom.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace platform {

namespace {

using nlohmann::json;

constexpr std::size_t kMaxFieldName = 128;
constexpr std::size_t kMaxFields = 256;

json encodeJson(const FieldValue& value, StoreTime now) {
    struct Visit {
        StoreTime now;
        json operator()(std::monostate) const { return json::array({"n", nullptr}); }
        json operator()(bool b) const { return json::array({"b", b}); }
        json operator()(std::int64_t i) const { return json::array({"i", i}); }
        json operator()(double d) const { return json::array({"d", d}); }
        json operator()(const std::string& s) const { return json::array({"s", s}); }
        json operator()(StoreTime t) const { return json::array({"t", t.unixMillis}); }
        // Takes the same tag as a StoreTime, so a server timestamp decodes as a plain time and the
        // marker itself is not kept.
        json operator()(ServerTimestamp) const { return json::array({"t", now.unixMillis}); }
    };
    return std::visit(Visit{now}, value);
}

// The tag decides the type and the value has to fit it: ["i", 2.0] is refused, while "d" takes any
// number, so ["d", 2] reads as the double 2.0.
std::optional<FieldValue> decodeJson(const json& pair) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) return std::nullopt;
    const std::string tag = pair[0].get<std::string>();
    const json& v = pair[1];
    if (tag == "n" && v.is_null()) return FieldValue{};
    if (tag == "b" && v.is_boolean()) return FieldValue{v.get<bool>()};
    if (tag == "i" && v.is_number_integer()) return FieldValue{v.get<std::int64_t>()};
    if (tag == "d" && v.is_number()) return FieldValue{v.get<double>()};
    if (tag == "s" && v.is_string()) return FieldValue{v.get<std::string>()};
    if (tag == "t" && v.is_number_integer()) return FieldValue{StoreTime{v.get<std::int64_t>()}};
    return std::nullopt;
}

} // namespace

bool DocumentCodec::isFieldName(const std::string& name) {
    if (name.empty() || name.size() > kMaxFieldName) return false;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '-';
        if (!allowed) return false;
    }
    return true;
}

bool DocumentCodec::validFields(const Fields& fields) {
    if (fields.size() > kMaxFields) return false;
    for (const auto& [name, value] : fields) {
        if (!isFieldName(name)) return false;
        // JSON has no NaN or infinity. The library would write null for them, which decodeJson
        // refuses under "d", and the whole document could no longer be read.
        if (const double* d = std::get_if<double>(&value); d && !std::isfinite(*d)) return false;
    }
    return true;
}

bool DocumentCodec::hasServerTimestamp(const Fields& fields) {
    for (const auto& [name, value] : fields)
        if (std::holds_alternative<ServerTimestamp>(value)) return true;
    return false;
}

std::string DocumentCodec::encode(const Fields& fields, StoreTime now) {
    // Begun as an object so that empty fields give {}; a default json value would give null.
    json out = json::object();
    for (const auto& [name, value] : fields) out[name] = encodeJson(value, now);
    // With the default handler dump throws on text that is not UTF-8; replace writes U+FFFD for
    // the bad bytes instead.
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string DocumentCodec::encodeValue(const FieldValue& value, StoreTime now) {
    return encodeJson(value, now).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<Fields> DocumentCodec::decode(const std::string& text) {
    engine::JsonText::Result<json> read = engine::JsonText::readObject<json>(text, "document");
    if (!read.json) return std::nullopt;
    const json& parsed = *read.json;
    Fields fields;
    for (const auto& [name, pair] : parsed.items()) {
        std::optional<FieldValue> value = decodeJson(pair);
        // One bad pair fails the whole text, so a caller does not take a partly read document for
        // a full one.
        if (!value) return std::nullopt;
        fields.emplace(name, std::move(*value));
    }
    return fields;
}

WritePlan DocumentCodec::planWrite(const std::optional<StoredRow>& existing, const std::string& owner,
                                   const Fields& fields, WriteMode mode, const Precondition& precondition,
                                   StoreTime now) {
    std::optional<Fields> stored;
    if (existing) {
        stored = decode(existing->fieldsText);
        // Text that cannot be decoded stops a Replace too, so an unreadable row is not
        // overwritten.
        if (!stored) return {StoreStatus::Unavailable, false, {}};
    }
    switch (precondition.kind) {
    case Precondition::Kind::None: break;
    case Precondition::Kind::Exists:
        if (!existing) return {StoreStatus::ConditionFailed, false, {}};
        break;
    case Precondition::Kind::Missing:
        if (existing) return {StoreStatus::ConditionFailed, false, {}};
        break;
    case Precondition::Kind::FieldEquals: {
        if (!existing) return {StoreStatus::ConditionFailed, false, {}};
        auto it = stored->find(precondition.field);
        // Variants compare by type as well as value: a stored integer 1 does not match a double
        // 1.0.
        if (it == stored->end() || it->second != precondition.value) return {StoreStatus::ConditionFailed, false, {}};
        break;
    }
    }
    // Comes after the precondition, so a failed condition on another player's document answers
    // ConditionFailed, not NotOwner.
    if (existing && existing->owner != owner) return {StoreStatus::NotOwner, false, {}};
    Fields next;
    // Stored {a:1, b:2} written with {b:3} becomes {a:1, b:3} in Merge mode and {b:3} in Replace
    // mode. A missing row leaves `stored` empty, so both modes then give the same.
    if (mode == WriteMode::Merge && stored) next = std::move(*stored);
    for (const auto& [name, value] : fields) next[name] = value;
    return {StoreStatus::Ok, !existing, encode(next, now)};
}

std::string DocumentCodec::newId() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id(20, 'A');
    // sizeof counts the closing zero byte; less 1 it is the 62 letters and digits.
    for (char& c : id) c = kAlphabet[engine::SecureRandom::below(sizeof(kAlphabet) - 1)];
    return id;
}

std::string DocumentCodec::parentOf(const std::string& documentPath) {
    // A path without a slash has an empty parent, and lastSegment gives it back whole.
    const std::size_t slash = documentPath.rfind('/');
    return slash == std::string::npos ? std::string() : documentPath.substr(0, slash);
}

std::string DocumentCodec::lastSegment(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace platform
