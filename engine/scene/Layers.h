#pragma once
// Names of the 32 object layers. Defaults: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; the others start unnamed and may be
// named by the game. Main thread only.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;

    // The layer's name; empty when unnamed or out of range.
    static const std::string& layerToName(int layer);
    // The first layer with this name, or -1.
    static int nameToLayer(std::string_view name);
    // Names (or, with an empty name, unnames) a layer; false and logged when
    // the index is out of range.
    static bool setName(int layer, std::string name);
    // Bit mask of the named layers; unknown names are logged and left out.
    static uint32_t mask(std::initializer_list<std::string_view> names);
    static uint32_t mask(const std::vector<std::string>& names);
    // Back to the default names.
    static void reset();
};

} // namespace engine
