/*
 * Keeps one table of layer names for the whole program, built with the defaults on first use and
 * read or changed through the static calls. Masks are built by looking up each name and joining
 * the bits.
 */
#include "engine/scene/Layers.h"

#include "engine/log/Log.h"

#include <array>

namespace engine {

namespace {

std::array<std::string, Layers::kCount> defaultNames() {
    std::array<std::string, Layers::kCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, Layers::kCount>& names() {
    static std::array<std::string, Layers::kCount> n = defaultNames();
    return n;
}

uint32_t bitOf(std::string_view name) {
    int layer = Layers::nameToLayer(name);
    if (layer < 0) {
        Log::warning("Layers", "unknown layer '" + std::string(name) + "' left out of the mask");
        return 0;
    }
    // 1u keeps the shift unsigned, so layer 31 gives a valid top bit; "Water" at 4 gives 16.
    return 1u << layer;
}

} // namespace

const std::string& Layers::layerToName(int layer) {
    // The result is a reference, so out-of-range calls need a string that outlives the call.
    static const std::string none;
    return layer >= 0 && layer < kCount ? names()[static_cast<size_t>(layer)] : none;
}

int Layers::nameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer, 3 by default.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

bool Layers::setName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::error("Layers", "layer " + std::to_string(layer) + " out of range for name '" + name + "'");
        return false;
    }
    names()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

uint32_t Layers::mask(std::initializer_list<std::string_view> list) {
    uint32_t m = 0;
    for (std::string_view n : list) m |= bitOf(n);
    return m;
}

uint32_t Layers::mask(const std::vector<std::string>& list) {
    uint32_t m = 0;
    for (const std::string& n : list) m |= bitOf(n);
    return m;
}

void Layers::reset() { names() = defaultNames(); }

} // namespace engine
