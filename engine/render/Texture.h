#pragma once
// Pixels that renderers sample: an RGBA8 image and how to filter it.
// Shared by sprites, meshes and render textures through shared_ptr; the
// image may be rewritten in place (a render texture's camera does that).

#include "engine/render/Image.h"

#include <memory>
#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    Texture() = default;
    explicit Texture(Image image, FilterMode filter = FilterMode::Bilinear, std::string name = {})
        : image_(std::move(image)), filter_(filter), name_(std::move(name)) {}

    static std::shared_ptr<Texture> make(Image image, FilterMode filter = FilterMode::Bilinear,
                                         std::string name = {}) {
        return std::make_shared<Texture>(std::move(image), filter, std::move(name));
    }

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const Image& image() const { return image_; }
    Image& image() { return image_; }
    FilterMode filter() const { return filter_; }
    void setFilter(FilterMode filter) { filter_ = filter; }
    const std::string& name() const { return name_; }

private:
    Image image_;
    FilterMode filter_ = FilterMode::Bilinear;
    std::string name_;
};

} // namespace engine
