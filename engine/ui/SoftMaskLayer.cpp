/*
 * Holds an offscreen picture the size of the target and blends it over the target, weighting each
 * pixel by the product of the coverages of the nested soft masks. maskOf finds the innermost mask
 * for an object, and composite walks up from that mask to gather the rest.
 */
#include "engine/ui/SoftMaskLayer.h"

#include "engine/core/GameObject.h"
#include "engine/render/PixelCounter.h"
#include "engine/ui/SoftMask.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

const SoftMask* enabledSoftMask(const GameObject& go) {
    const SoftMask* m = go.getComponent<SoftMask>();
    return m && m->isActiveAndEnabled() ? m : nullptr;
}

// One channel of a premultiplied blend. With over 128, under 200, layer alpha 128 and k 0.5, keep
// is 1 - 128/255 * 0.5 = 0.749, and 64 + 149.8 rounds to 214.
uint8_t mix(int over, int under, float k, float keep) {
    return static_cast<uint8_t>(std::clamp(std::lround(static_cast<float>(over) * k + static_cast<float>(under) * keep), 0L, 255L));
}

} // namespace

SoftMaskLayer::SoftMaskLayer(const Image& target) : layer_(target.width(), target.height(), Rgba8{0, 0, 0, 0}) {
    PixelCounter::add(static_cast<int64_t>(target.width()) * target.height());
}

const SoftMask* SoftMaskLayer::maskOf(const GameObject& object) {
    for (const GameObject* go = object.parent(); go; go = go->parent())
        if (const SoftMask* m = enabledSoftMask(*go)) return m;
    return nullptr;
}

void SoftMaskLayer::composite(const SoftMask& mask, Image& target) {
    std::vector<SoftMask::Coverage> chain{mask.coverageMap()};
    for (const GameObject* go = mask.gameObject()->parent(); go; go = go->parent())
        if (const SoftMask* m = enabledSoftMask(*go)) chain.push_back(m->coverageMap());
    // Coverage is 0 outside the innermost rect, so only pixels within it can change the target.
    const Rect& r = chain.front().rect;
    const int h = target.height();
    const int x0 = std::max(0, static_cast<int>(std::floor(r.x))), x1 = std::min(target.width(), static_cast<int>(std::ceil(r.xMax())));
    const int y0 = std::max(0, static_cast<int>(std::floor(r.y))), y1 = std::min(h, static_cast<int>(std::ceil(r.yMax())));
    if (x1 > x0 && y1 > y0) PixelCounter::add(static_cast<int64_t>(x1 - x0) * (y1 - y0));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Rgba8 l = layer_.pixelFromBottom(x, y);
            if (l.a == 0) continue;
            // Cleared before coverage is tested, so a pixel the masks hide completely does not
            // linger into the next group. Reads here count rows from the bottom and writes from
            // the top, hence h - 1 - y.
            layer_.setPixel(x, h - 1 - y, Rgba8{0, 0, 0, 0});
            float k = 1;
            const Vec2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            for (const SoftMask::Coverage& c : chain) k *= c.at(at);
            if (k <= 0) continue;
            const Rgba8 d = target.pixelFromBottom(x, y);
            const float keep = 1 - static_cast<float>(l.a) / 255.0f * k;
            // The layer's colour is premultiplied by its alpha.
            target.setPixel(x, h - 1 - y, Rgba8{mix(l.r, d.r, k, keep), mix(l.g, d.g, k, keep), mix(l.b, d.b, k, keep),
                                                mix(l.a, d.a, k, keep)});
        }
}

} // namespace engine
