#pragma once
// A blurred copy of a render texture, kept by the renderer: each time it has
// drawn the texture's camera it brings the copy up to date (update), so a
// graphic that shows texture() shows the latest drawing blurred. The copy
// is made again only when the source was drawn since (a new stamp) or the
// blur changed: where the source was drawn again in part, only the texels
// within the blur's reach of that part. The passes and the filter come from
// the render quality at the time.

#include "engine/render/BoxBlur.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>

namespace engine {

class BandPool;

class BlurredCopy {
public:
    // Made through make(), which tells the source about it.
    static std::shared_ptr<BlurredCopy> make(std::shared_ptr<RenderTexture> source);
    explicit BlurredCopy(std::shared_ptr<RenderTexture> source);

    const std::shared_ptr<RenderTexture>& source() const { return source_; }
    // Radii in the source's texels, from the next update.
    void setRadii(int radiusX, int radiusY);
    int radiusX() const { return radiusX_; }
    int radiusY() const { return radiusY_; }
    // The blurred pixels (the source's size, transparent until the first update).
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    // Makes the copy match the source; the texels written (0 when it did).
    int64_t update(const RenderQuality& quality, BandPool* pool = nullptr);
    // Times the copy was made again, wholly or in part.
    int blurs() const { return blurs_; }

private:
    std::shared_ptr<RenderTexture> source_;
    std::shared_ptr<Texture> texture_;
    int radiusX_ = 0, radiusY_ = 0;
    uint64_t sourceStamp_ = 0; // of the source when last blurred (0: never)
    BlurSpec madeWith_;
    FilterMode filter_ = FilterMode::Bilinear;
    int blurs_ = 0;
};

} // namespace engine
