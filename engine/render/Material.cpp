/*
 * Keeps named properties in three separate maps, so a float, a colour and a texture may share one
 * name without clashing. Setters overwrite, and getters report a missing name through the fallback
 * or null.
 */
#include "engine/render/Material.h"

namespace engine {

// Writing builds a std::string key, while lookups compare the string_view directly, which the
// maps' std::less<> allows.
void Material::setFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }

float Material::getFloat(std::string_view property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

bool Material::hasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }

void Material::setColor(std::string_view property, Color value) { colors_[std::string(property)] = value; }

Color Material::getColor(std::string_view property, Color fallback) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
}

bool Material::hasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }

// Setting null removes the entry, so a null from getTexture() always means that the property is
// unset.
void Material::setTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    if (texture) textures_[std::string(property)] = std::move(texture);
    else if (auto it = textures_.find(property); it != textures_.end()) textures_.erase(it);
}

std::shared_ptr<const Texture> Material::getTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

} // namespace engine
