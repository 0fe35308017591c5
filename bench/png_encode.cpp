// Encoding a 1920 x 1080 screenshot as PNG.
#include "engine/render/Image.h"
#include "engine/render/PngIO.h"

#include <benchmark/benchmark.h>

namespace {

// A frame-like picture: gradients with flat panels over them.
engine::Image screenshotLike() {
    engine::Image image(1920, 1080);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Blocks of 240 x 180 pixels, one in three a panel, along diagonals: (0,0) is one,
            // (240,0) gives 1 and is gradient, (480,180) gives 2 + 1 = 3 and is a panel again.
            bool panel = (x / 240 + y / 180) % 3 == 0;
            auto r = static_cast<uint8_t>(panel ? 200 : x * 255 / 1920);
            auto g = static_cast<uint8_t>(panel ? 180 : y * 255 / 1080);
            // Blue wraps every 256 pixels, a sawtooth beside the slow red and green ramps.
            auto b = static_cast<uint8_t>(panel ? 40 : (x + y) & 0xff);
            image.setPixel(x, y, {r, g, b, 255});
        }
    return image;
}

void BM_EncodeScreenshot1080p(benchmark::State& state) {
    const engine::Image image = screenshotLike();
    size_t bytes = 0;
    for (auto _ : state) {
        auto png = engine::PngIO::encode(image);
        if (!png) {
            state.SkipWithError("encode failed");
            return;
        }
        // The picture is the same each time, so the last size stands for the run.
        bytes = png->size();
        benchmark::DoNotOptimize(png->data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeScreenshot1080p)->Unit(benchmark::kMillisecond);

} // namespace
