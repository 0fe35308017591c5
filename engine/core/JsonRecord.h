#pragma once
// Records as JSON text through their registered fields (TypeRegistry::addRecord):
// written compact in member order; read by overwriting only the members that
// are present, so missing members keep their current values.

#include "engine/core/FieldCodec.h"
#include "engine/core/JsonText.h"
#include "engine/log/Log.h"

#include <string>
#include <string_view>

namespace engine {

template <class T>
std::string toJson(const T& record) {
    LoggingFieldContext ctx("JsonRecord");
    return FieldCodec<T>::write(record, ctx).dump();
}

// Bad JSON leaves the record untouched; a member of the wrong kind keeps its
// value. Both are logged and return false.
template <class T>
bool fromJsonOverwrite(std::string_view text, T& record) {
    JsonText::Result<Json> read = JsonText::read(text, "the record " + std::string(text.substr(0, 80)));
    if (!read.json) {
        Log::error("JsonRecord", read.error);
        return false;
    }
    LoggingFieldContext ctx("JsonRecord");
    return FieldCodec<T>::read(*read.json, record, ctx);
}

} // namespace engine
