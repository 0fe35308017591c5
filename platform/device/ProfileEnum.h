#pragma once
// A device-profile field that names one value of an enum, read by its name
// (case ignored; no numbers, no lists). A missing field gives the default; a
// field that is not a text or names no value is logged and gives the default.

#include "engine/log/Log.h"
#include "engine/util/EnumNames.h"
#include "platform/core/DeviceProfile.h"

#include <algorithm>
#include <string>

namespace platform {

template <engine::NamedEnum E>
E profileEnum(const Json& section, const char* key, E fallback) {
    auto it = section.find(key);
    if (it == section.end() || it->is_null()) return fallback;
    if (it->is_string()) {
        const std::string text = it->template get<std::string>();
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        for (const auto& [value, name] : engine::EnumInfo<E>::names)
            if (std::equal(text.begin(), text.end(), name.begin(), name.end(),
                           [&](char a, char b) { return lower(a) == lower(b); }))
                return value;
    }
    engine::Log::error("DeviceProfile", std::string("field \"") + key + "\" is not one of " +
                                            engine::enumNameList<E>() + "; its default is used");
    return fallback;
}

} // namespace platform
