#pragma once
// Pixels that renderers sample: an RGBA8 image and how to filter it.
// Shared by sprites, meshes and render textures through shared_ptr; the
// image may be rewritten in place (a render texture's camera does that).
// Every texture carries a stamp, unique among all textures and renewed by
// each access that may change it (the writable image(), setFilter()): two
// looks that see the same stamp saw the same pixels.

#include "engine/render/Image.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture {
public:
    Texture() = default;
    explicit Texture(Image image, FilterMode filter = FilterMode::Bilinear, std::string name = {})
        : image_(std::move(image)), filter_(filter), name_(std::move(name)) {}
    Texture(const Texture& other) : image_(other.image_), filter_(other.filter_), name_(other.name_) {}
    Texture& operator=(const Texture& other) {
        image_ = other.image_;
        filter_ = other.filter_;
        name_ = other.name_;
        stamp_ = nextStamp();
        return *this;
    }

    static std::shared_ptr<Texture> make(Image image, FilterMode filter = FilterMode::Bilinear,
                                         std::string name = {}) {
        return std::make_shared<Texture>(std::move(image), filter, std::move(name));
    }

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const Image& image() const { return image_; }
    // For writing: renews the stamp (and forgets markOpaque).
    Image& image() {
        stamp_ = nextStamp();
        opaque_ = false;
        return image_;
    }
    // Its writer's word that every texel is opaque, until the next write:
    // lets a large picture count as covering what lies under it.
    void markOpaque() { opaque_ = true; }
    bool knownOpaque() const { return opaque_; }
    FilterMode filter() const { return filter_; }
    void setFilter(FilterMode filter) {
        filter_ = filter;
        stamp_ = nextStamp();
    }
    const std::string& name() const { return name_; }
    uint64_t stamp() const { return stamp_; }
    // The pixels in which the current stamp's image may differ from that of
    // stamp `since` (x0, y0, x1, y1, rows from the top), when its writer
    // said so: a render texture drawn again in part. False when `since` is
    // not the stamp just before or the change is not known.
    bool changedSince(uint64_t since, std::array<int, 4>& area) const {
        if (changedFrom_ == 0 || since != changedFrom_ || stamp_ != changedTo_) return false;
        area = changed_;
        return true;
    }

private:
    friend class RenderTexture; // its camera draws into the image, then renews the stamp once

    static uint64_t nextStamp();

    Image image_;
    FilterMode filter_ = FilterMode::Bilinear;
    std::string name_;
    uint64_t stamp_ = nextStamp();
    bool opaque_ = false;
    uint64_t changedFrom_ = 0, changedTo_ = 0; // with changed_, set by RenderTexture::markDrawn
    std::array<int, 4> changed_{};
};

} // namespace engine
