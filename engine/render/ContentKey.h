#pragma once
// What a render texture's draws were planned from, in a form compared from
// one frame to the next: numbers by value, textures by their stamp, and
// records kept whole and compared with ==. Two keys that are the same
// describe the same pixels, so a target drawn from one need not be drawn
// again for the other. A key that met something it cannot describe is
// unknown and the same as no other. A key is made of parts, each saying
// which pixels what it describes may touch; two keys of the same parts
// differ only in the pixels of the parts that differ (damage()).

#include "engine/render/Rasterizer.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Texture;

class ContentKey {
public:
    template <class... T>
        requires((std::is_arithmetic_v<T> || std::is_enum_v<T>) && ...)
    void add(T... values) {
        (append(&values, sizeof values), ...);
    }
    void add(Rgba8 colour) { add(colour.r, colour.g, colour.b, colour.a); }
    void add(const PixelRect& rect) { add(rect.x0, rect.y0, rect.x1, rect.y1); }
    void addText(std::string_view text);
    // The texture's stamp; none adds 0.
    void addTexture(const Texture* texture);
    // The texture's stamp, for a texture shown upright over `at` (x0, y0,
    // x1, y1 in target pixels, rows from the top) from the texels of `uv`
    // (u0, v0, u1, v1; v0 at the bottom edge): where two keys' part differs
    // only by such stamps, and the texture knows where it changed between
    // them (Texture::changedSince), only the target pixels that show those
    // texels differ. The texture must outlive the key damage() is given.
    void addTextureShown(const Texture* texture, const std::array<float, 4>& at, const std::array<float, 4>& uv);
    // A copy kept and compared with == to the other key's: a record whose
    // fields may grow, or an owner held so that its object stays the same.
    template <class T>
    void keep(T value) {
        add(kept_.size());
        kept_.push_back(std::make_shared<Kept<T>>(std::move(value)));
    }
    // Starts a part describing what may touch `box` only (the whole target
    // for what every draw depends on).
    void startPart(const PixelRect& box) { parts_.push_back({bytes_.size(), kept_.size(), box}); }
    // Something the key cannot tell apart: the target is drawn.
    void unknown() { known_ = false; }
    bool known() const { return known_; }
    void clear();

    // With the same parts as `other`: the pixels the parts that differ
    // may touch, in either key (empty when none differs). False when they
    // cannot be compared part by part: unknown, parts not alike, or a part
    // that differs covers `whole`.
    bool damage(const ContentKey& other, const PixelRect& whole, PixelRect& area) const;
    size_t byteSize() const { return bytes_.size(); }

private:
    struct KeptBase {
        virtual ~KeptBase() = default;
        virtual bool equals(const KeptBase& other) const = 0;
    };
    template <class T>
    struct Kept : KeptBase {
        explicit Kept(T v) : value(std::move(v)) {}
        bool equals(const KeptBase& other) const override {
            const auto* same = dynamic_cast<const Kept*>(&other);
            return same && same->value == value;
        }
        T value;
    };

    struct Part {
        size_t bytes = 0, kept = 0; // where it starts
        PixelRect box;
    };
    // A texture shown over target pixels (addTextureShown): where its stamp is.
    struct Shown {
        size_t part = 0, at = 0; // its part and the offset of its stamp in bytes_
        const Texture* texture = nullptr;
        std::array<float, 4> place{}, uv{};
    };
    // Whether part `part` (-1: what comes before the first) is the same in both.
    bool samePart(const ContentKey& other, long part) const;
    // Where part `part` differs from the other key's when only the stamps
    // of textures shown in it differ, each changed in a known area; false
    // when it cannot say.
    bool shownDamage(const ContentKey& other, size_t part, PixelRect& area) const;

    void append(const void* data, size_t size) {
        if (size == 0) return;
        const size_t at = bytes_.size();
        bytes_.resize(at + size);
        std::memcpy(bytes_.data() + at, data, size);
    }

    std::vector<unsigned char> bytes_;
    std::vector<std::shared_ptr<const KeptBase>> kept_;
    std::vector<Part> parts_;
    std::vector<Shown> shown_;
    bool known_ = true;
};

} // namespace engine
