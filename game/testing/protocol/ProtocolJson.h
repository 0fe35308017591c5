#pragma once
// Reading and writing the protocol records' JSON members. Records write every
// member in declaration order; a reader leaves a member that is missing (or of
// another kind) at its default. Texts are compact (no white space).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

using ProtocolValue = nlohmann::ordered_json;

class ProtocolJson {
public:
    // The object held by `text`; nullopt with *error set when the text is not
    // JSON or not an object.
    static std::optional<ProtocolValue> parseObject(std::string_view text, std::string* error);
    static std::string compact(const ProtocolValue& value);

    // A float as the double of its shortest decimal text (0.1f is written 0.1).
    static ProtocolValue number(float value);
    static ProtocolValue texts(const std::vector<std::string>& values);

    static void read(const ProtocolValue& object, const char* key, std::string& out);
    static void read(const ProtocolValue& object, const char* key, bool& out);
    static void read(const ProtocolValue& object, const char* key, int32_t& out);
    static void read(const ProtocolValue& object, const char* key, int64_t& out);
    static void read(const ProtocolValue& object, const char* key, float& out);
    static void read(const ProtocolValue& object, const char* key, std::vector<std::string>& out);

    // A nested record (T::fromJson) or a list of them.
    template <class T>
    static void readRecord(const ProtocolValue& object, const char* key, T& out) {
        auto it = object.find(key);
        if (it != object.end() && it->is_object()) out = T::fromJson(*it);
    }
    template <class T>
    static void readRecords(const ProtocolValue& object, const char* key, std::vector<T>& out) {
        auto it = object.find(key);
        if (it == object.end() || !it->is_array()) return;
        out.clear();
        for (const ProtocolValue& e : *it)
            out.push_back(e.is_object() ? T::fromJson(e) : T{});
    }
    template <class T>
    static ProtocolValue records(const std::vector<T>& values) {
        ProtocolValue out = ProtocolValue::array();
        for (const T& v : values) out.push_back(v.toJson());
        return out;
    }
};

} // namespace game::testing
