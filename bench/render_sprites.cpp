// One headless frame at 1920 x 1080 with 2,000 sprites over 8 sorting layers:
// half placeholders (labelled rectangles), half 64 x 64 textured sprites,
// some turned, with random sizes, positions, orders and alpha.
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/util/Random.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

std::shared_ptr<const Texture> patternTexture(int seed, FilterMode filter) {
    Image img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool check = ((x / 8) + (y / 8) + seed) % 2 == 0;
            const bool edge = x < 2 || y < 2 || x > 61 || y > 61;
            img.setPixel(x, y, {static_cast<uint8_t>(check ? 40 * seed : 250), static_cast<uint8_t>(x * 4),
                                static_cast<uint8_t>(y * 4), static_cast<uint8_t>(edge ? 0 : 255)});
        }
    return Texture::make(std::move(img), filter, "pattern" + std::to_string(seed));
}

void BM_Render2000Sprites(benchmark::State& state) {
    const FilterMode filter = state.range(0) ? FilterMode::Bilinear : FilterMode::Point;
    FakeClock clock;
    FrameLoop loop(&clock, 1);
    Screen::setSize(1920, 1080);
    SortingLayers::set({"Default", "Back", "Room", "Props", "Items", "ZoomZone1", "ZoomZone2", "UI"});
    SpriteSource::set({});
    SpriteSource::clearCache();
    const std::vector<std::string>& layers = SortingLayers::names();

    std::vector<std::shared_ptr<const SpriteImage>> textured;
    for (int i = 0; i < 8; ++i) textured.push_back(SpriteImage::fromTexture(patternTexture(i, filter), 64));

    World& world = loop.world();
    GameObject* camGo = world.createObject("Main Camera");
    camGo->setTag("MainCamera");
    camGo->transform().setPosition({0, 0, -10});
    camGo->addComponent<Camera>();

    Random random(42);
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = world.createObject("Sprite " + std::to_string(i));
        go->transform().setPosition({random.range(-9.6f, 9.6f), random.range(-5.4f, 5.4f), random.range(0.0f, 5.0f)});
        const float s = random.range(0.5f, 1.5f);
        go->transform().setLocalScale({s, s, 1});
        if (i % 5 == 0) go->transform().setEulerAngles({0, 0, random.range(0.0f, 360.0f)});
        auto* r = go->addComponent<SpriteRenderer>();
        if (i % 2 == 0) r->setSprite(textured[static_cast<size_t>(i / 2) % textured.size()]);
        else r->setSprite("Rooms/Bench/Item" + std::to_string(i % 40));
        r->sortingLayerName = layers[static_cast<size_t>(i) % layers.size()];
        r->sortingOrder = random.range(-5, 5);
        if (i % 7 == 0) r->color = {1, 1, 1, 0.6f};
    }

    SoftwareRenderer renderer;
    renderer.renderFrame(world); // placeholder pictures are made once
    for (auto _ : state) {
        renderer.renderFrame(world);
        benchmark::DoNotOptimize(renderer.frame().data());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
    state.counters["triangles"] = renderer.stats().triangles;
    SortingLayers::reset();
    Screen::reset();
}
BENCHMARK(BM_Render2000Sprites)->Arg(0)->Arg(1)->ArgName("bilinear")->Unit(benchmark::kMillisecond);

} // namespace
