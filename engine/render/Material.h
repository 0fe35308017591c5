#pragma once
// A look shared by renderers (hold it through std::shared_ptr): a colour
// whose alpha is the material's alpha, multiplied into each renderer's own
// colour, and named float, colour and texture properties for effects.

#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }

    void setFloat(std::string_view property, float value);
    // `fallback` when unset.
    float getFloat(std::string_view property, float fallback = 0) const;
    bool hasFloat(std::string_view property) const;
    void setColor(std::string_view property, Color value);
    Color getColor(std::string_view property, Color fallback = {}) const;
    bool hasColor(std::string_view property) const;
    void setTexture(std::string_view property, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> getTexture(std::string_view property) const;

private:
    std::string name_;
    Color color_{};
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
};

// Component-wise product (tinting).
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace engine
