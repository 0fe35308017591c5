#pragma once
// Reading fields of the live-ops service's documents: a field is set only
// when the document holds its key with a value of the field's kind; a
// missing key, null or another kind leaves it as it was.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <type_traits>

namespace game::template_json {

template <class T>
void read(const nlohmann::json& o, const char* key, T& out) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->get<std::string>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (it->is_number()) out = it->get<T>();
    } else {
        if (it->is_number_integer()) out = it->get<T>();
    }
}

// An optional number is set (engaged) only by an integer.
template <class T>
void read(const nlohmann::json& o, const char* key, std::optional<T>& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer()) return;
    T value{};
    read(o, key, value);
    out = value;
}

} // namespace game::template_json
