/*
 * Keeps a process-wide count of held pixels in atomics: hold() raises it and the texture's deleter
 * lowers it. hold() refuses nothing, so the limit depends on callers asking available() before
 * they decode.
 */
#include "engine/render/ImageBudget.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

std::atomic<uint64_t> g_held{0};
std::atomic<uint64_t> g_total{ImageBudget::kMaxTotalPixels};

uint64_t pixelsOf(const Image& image) { return uint64_t(image.width()) * uint64_t(image.height()); }

} // namespace

uint64_t ImageBudget::available() {
    const uint64_t held = g_held.load(), total = g_total.load();
    // The total can be lowered below what is already held; the test keeps the unsigned subtraction
    // from wrapping to a huge allowance.
    return std::min(kMaxImagePixels, held >= total ? 0 : total - held);
}

uint64_t ImageBudget::heldPixels() { return g_held.load(); }

uint64_t ImageBudget::totalPixels() { return g_total.load(); }

void ImageBudget::setTotalPixels(uint64_t pixels) { g_total.store(pixels); }

std::shared_ptr<const Texture> ImageBudget::hold(Image image, FilterMode filter, std::string name) {
    // Counted before the image is moved away, and captured by the deleter so that exactly the same
    // amount is given back.
    const uint64_t pixels = pixelsOf(image);
    g_held += pixels;
    return std::shared_ptr<const Texture>(new Texture(std::move(image), filter, std::move(name)),
                                          [pixels](const Texture* t) {
                                              g_held -= pixels;
                                              delete t;
                                          });
}

} // namespace engine
