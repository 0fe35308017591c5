// PNG images: the header reader the catalogue uses for sizes, and the
// decoder sprites are drawn from, under the per-image pixel budget.
#include "engine/content/PngHeader.h"
#include "engine/render/ImageBudget.h"
#include "engine/render/PngIO.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PngHeader::parse(data, size);
    std::vector<uint8_t> bytes(data, data + size);
    engine::PngIO::decode(bytes, nullptr, engine::ImageBudget::kMaxImagePixels);
    return 0;
}
