#pragma once
// A device-profile field that names one value of an enum, read by its name
// (case ignored). A missing field gives the default; a field that is not a
// text or names no value is logged and gives the default.

#include "engine/log/Log.h"
#include "engine/util/EnumNames.h"
#include "platform/core/DeviceProfile.h"

#include <string>

namespace platform {

template <engine::NamedEnum E>
E profileEnum(const Json& section, const char* key, E fallback) {
    auto it = section.find(key);
    if (it == section.end() || it->is_null()) return fallback;
    if (it->is_string()) {
        const std::string text = it->template get<std::string>();
        bool isNumber = !text.empty() && text.find_first_not_of("0123456789+- ") == std::string::npos;
        if (auto value = engine::parseEnum<E>(text, true); value && !isNumber) return *value;
    }
    engine::Log::error("DeviceProfile", std::string("field \"") + key + "\" is not one of " +
                                            engine::enumNameList<E>() + "; its default is used");
    return fallback;
}

} // namespace platform
