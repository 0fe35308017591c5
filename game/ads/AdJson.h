#pragma once
// Reads one field of an ads document: a missing or null field leaves the
// value as it is, a field of the wrong type is logged and left too.

#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"

#include <string>

namespace game::ad_json {

template <class T>
void readField(const engine::Json& document, const char* key, T& field) {
    const auto it = document.find(key);
    if (it == document.end() || it->is_null()) return;
    try {
        field = it->template get<T>();
    } catch (const engine::Json::exception&) {
        engine::Log::warning("AdsJson", std::string("field \"") + key + "\" has the wrong type; not taken");
    }
}

// Enumerations are numbers in the documents; any number is taken.
template <class E>
void readEnum(const engine::Json& document, const char* key, E& field) {
    int value = static_cast<int>(field);
    readField(document, key, value);
    field = static_cast<E>(value);
}

} // namespace game::ad_json
