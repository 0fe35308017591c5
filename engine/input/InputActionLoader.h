#pragma once
// Reads action maps from JSON (format: docs/input-actions.md) into the input
// system. Bad entries (unknown control, type or field value) are logged with
// the source name and the map/action path and skipped; the rest loads.
// An action that already exists takes the file's type, hold and bindings.

#include <string>
#include <string_view>

namespace engine {

class InputSystem;

class InputActionLoader {
public:
    // False when the text is not JSON of the right shape; true otherwise,
    // even if single entries were skipped.
    static bool load(InputSystem& input, std::string_view json, std::string_view source);
    static bool loadFile(InputSystem& input, const std::string& path);
};

} // namespace engine
