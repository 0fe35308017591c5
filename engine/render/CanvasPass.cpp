/*
 * Supplies the base class's opacity scan and its cautious default for describing a draw.
 */
#include "engine/render/CanvasPass.h"

#include "engine/render/ContentKey.h"

namespace engine {

bool CanvasPass::opaqueTexels(const Image& image) {
    constexpr long long kScanTexels = 4096;
    // Widened before multiplying so that large sizes cannot overflow int; 64 x 64 is still
    // scanned, 65 x 64 is not.
    if (image.empty() || static_cast<long long>(image.width()) * image.height() > kScanTexels) return false;
    const uint8_t* p = image.data();
    for (size_t i = 3; i < image.byteSize(); i += 4)
        if (p[i] != 255) return false;
    return true;
}

void CanvasPass::describe(size_t /*draw*/, ContentKey& key) const { key.unknown(); }

} // namespace engine
