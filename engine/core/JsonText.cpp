#include "engine/core/JsonText.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <cmath>
#include <memory>
#include <string_view>
#include <unordered_set>

namespace engine {

namespace {

// Follows the nesting while the parser reads; stops it at the first value
// that opens one level too many, or at a syntax error. Keeps nothing.
class DepthCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DepthCheck(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        reason = JsonText::syntaxError(e.what());
        return false;
    }

    std::string reason;
    bool rootIsObject = false;

private:
    bool open(bool object) {
        if (!opened_) rootIsObject = object; // the first to open is the root
        opened_ = true;
        if (++depth_ > maxDepth_) {
            reason = JsonText::tooDeep(maxDepth_);
            return false;
        }
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
    bool opened_ = false;
};

// A parser keeps the buffers of the largest text it has read; a thread keeps
// one for texts up to this size and reads larger ones with a parser of their
// own, so what stays allocated is bounded.
constexpr size_t kKeptParserBytes = 256 * 1024;
// Objects with more members than this find repeated keys through a set.
constexpr size_t kLinearKeyCheck = 16;

// Copies a simdjson tree into J the way nlohmann's own parser builds it:
// non-negative integers unsigned, negative ones signed, a repeated key's last
// value in its first place. Refuses what it cannot copy exactly.
template <class J>
class TreeCopy {
public:
    explicit TreeCopy(int maxDepth) : maxDepth_(maxDepth) {}

    bool copy(simdjson::dom::element from, J& to, int depth) {
        using Type = simdjson::dom::element_type;
        switch (from.type()) {
        case Type::OBJECT: {
            if (depth >= maxDepth_) return false;
            simdjson::dom::object object = from.get_object().value_unsafe();
            to = J::object();
            return copyMembers(object, to, depth + 1);
        }
        case Type::ARRAY: {
            if (depth >= maxDepth_) return false;
            simdjson::dom::array array = from.get_array().value_unsafe();
            to = J::array();
            auto& items = to.template get_ref<typename J::array_t&>();
            items.reserve(array.size());
            for (simdjson::dom::element item : array) {
                items.emplace_back();
                if (!copy(item, items.back(), depth + 1)) return false;
            }
            return true;
        }
        case Type::STRING:
            to = std::string(from.get_string().value_unsafe());
            return true;
        case Type::INT64: {
            const int64_t v = from.get_int64().value_unsafe();
            if (v >= 0) to = static_cast<uint64_t>(v);
            else to = v;
            return true;
        }
        case Type::UINT64:
            to = from.get_uint64().value_unsafe();
            return true;
        case Type::DOUBLE: {
            // "-0" reads as an integer and "-0.0" as a float there; both are
            // -0.0 here, so the text is read by the reference parser.
            const double v = from.get_double().value_unsafe();
            if (v == 0.0 && std::signbit(v)) return false;
            to = v;
            return true;
        }
        case Type::BOOL:
            to = from.get_bool().value_unsafe();
            return true;
        case Type::NULL_VALUE:
            to = nullptr;
            return true;
        }
        return false;
    }

private:
    bool copyMembers(simdjson::dom::object object, J& to, int depth) {
        if constexpr (std::is_same_v<typename J::object_t, typename Json::object_t>) {
            auto& members = to.template get_ref<typename J::object_t&>();
            const size_t count = object.size();
            members.reserve(count);
            std::unordered_set<std::string_view> seen;
            if (count > kLinearKeyCheck) seen.reserve(count);
            for (simdjson::dom::key_value_pair member : object) {
                bool repeated = false;
                if (count > kLinearKeyCheck) {
                    repeated = !seen.insert(member.key).second;
                } else {
                    for (const auto& [key, value] : members)
                        if (key == member.key) repeated = true;
                }
                if (repeated) {
                    if (!copy(member.value, to[std::string(member.key)], depth)) return false;
                    continue;
                }
                members.emplace_back(std::string(member.key), J());
                if (!copy(member.value, members.back().second, depth)) return false;
            }
        } else {
            for (simdjson::dom::key_value_pair member : object)
                if (!copy(member.value, to[std::string(member.key)], depth)) return false;
        }
        return true;
    }

    int maxDepth_;
};

// The integer "-0" is signed there and reads as an unsigned 0 here; a text
// that may hold one (a "-0" not followed by a fraction or an exponent,
// strings included) goes to the reference parser.
bool mayHoldMinusZero(std::string_view text) {
    for (size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2)) {
        if (at + 2 == text.size()) return true;
        const char next = text[at + 2];
        if (next != '.' && next != 'e' && next != 'E' && (next < '0' || next > '9')) return true;
    }
    return false;
}

template <class J>
bool readWithSimd(std::string_view text, int maxDepth, J& out) {
    if (text.empty() || mayHoldMinusZero(text)) return false;
    thread_local simdjson::dom::parser kept;
    std::unique_ptr<simdjson::dom::parser> own;
    simdjson::dom::parser* parser = &kept;
    if (text.size() > kKeptParserBytes) {
        own = std::make_unique<simdjson::dom::parser>();
        parser = own.get();
    }
    simdjson::dom::element root;
    if (parser->parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return false;
    return TreeCopy<J>(maxDepth).copy(root, out, 0);
}

} // namespace

bool JsonText::readFast(std::string_view text, int maxDepth, Json& out) { return readWithSimd(text, maxDepth, out); }

bool JsonText::readFast(std::string_view text, int maxDepth, nlohmann::json& out) {
    return readWithSimd(text, maxDepth, out);
}

std::string JsonText::problem(std::string_view text, int maxDepth, bool object) {
    DepthCheck sax(maxDepth);
    const bool read = nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
    std::string reason = sax.reason;
    if (read && object && !sax.rootIsObject) reason = "not a JSON object";
    else if (!read && reason.empty()) reason = "not valid JSON";
    return reason;
}

std::string JsonText::syntaxError(const std::string& parserMessage) {
    std::string what = parserMessage;
    if (size_t end = what.find("] "); what.starts_with("[json.exception") && end != std::string::npos)
        what.erase(0, end + 2);
    return "not valid JSON: " + what;
}

std::string JsonText::tooDeep(int maxDepth) {
    return "nested deeper than " + std::to_string(maxDepth) + " levels; refused";
}

} // namespace engine
