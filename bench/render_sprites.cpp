// One headless frame at 1920 x 1080 with 2,000 sprites over 8 sorting layers:
// half placeholders (labelled rectangles), half 64 x 64 textured sprites,
// some turned, with random sizes, positions, orders and alpha. Drawn by the
// engine's renderer on one thread and on its band threads, and by pixman
// (each sprite composited OVER through its affine transform, the same
// order, textures and alpha), side by side; the ratios are printed last.
// pixman gets the sprites' screen geometry worked out before timing.
#include "BenchSupport.h"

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
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

// A checker of 8-texel squares whose phase flips with the parity of seed. The outer two texels on
// each side are fully transparent, so sprites have alpha edges to blend even where their tint is
// opaque.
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

// The 2,000-sprite world, its camera and a renderer that has drawn it once
// (placeholder pictures are made on the first frame).
struct SpriteScene {
    // Declared before the loop, which is given its address.
    FakeClock clock;
    FrameLoop loop{&clock, 1};
    SoftwareRenderer renderer;
    Camera* camera = nullptr;

    // Screen size, sorting layers and sprite source are global state, so they are set before any
    // object is made, and the destructor resets the screen and the layers. Two scenes should not
    // be alive at once.
    explicit SpriteScene(FilterMode filter) {
        Screen::setSize(1920, 1080);
        SortingLayers::set({"Default", "Back", "Room", "Props", "Items", "ZoomZone1", "ZoomZone2", "UI"});
        // With an empty source and cache, the sprites set by name below find no picture and become
        // placeholders.
        SpriteSource::set({});
        SpriteSource::clearCache();
        const std::vector<std::string>& layers = SortingLayers::names();

        std::vector<std::shared_ptr<const SpriteImage>> textured;
        for (int i = 0; i < 8; ++i) textured.push_back(SpriteImage::fromTexture(patternTexture(i, filter), 64));

        World& world = loop.world();
        GameObject* camGo = world.createObject("Main Camera");
        camGo->setTag("MainCamera");
        // Ten units in front of z = 0; the sprites lie at z 0 to 5, so their z decides depth order
        // within a layer and order.
        camGo->transform().setPosition({0, 0, -10});
        camera = camGo->addComponent<Camera>();

        // The fixed seed gives the engine and the pixman benchmark the same scene. The angle is
        // drawn only for every fifth sprite, so changing that condition shifts all later values.
        Random random(42);
        for (int i = 0; i < 2000; ++i) {
            GameObject* go = world.createObject("Sprite " + std::to_string(i));
            go->transform().setPosition({random.range(-9.6f, 9.6f), random.range(-5.4f, 5.4f), random.range(0.0f, 5.0f)});
            const float s = random.range(0.5f, 1.5f);
            go->transform().setLocalScale({s, s, 1});
            if (i % 5 == 0) go->transform().setEulerAngles({0, 0, random.range(0.0f, 360.0f)});
            auto* r = go->addComponent<SpriteRenderer>();
            // Even sprites cycle through the eight textures. Odd ones use i % 40, which is odd
            // too, so 1,000 sprites share 20 placeholder names.
            if (i % 2 == 0) r->setSprite(textured[static_cast<size_t>(i / 2) % textured.size()]);
            else r->setSprite("Rooms/Bench/Item" + std::to_string(i % 40));
            // With eight layers, i % 8 has the parity of i, so each layer holds either textured
            // sprites or placeholders, not both.
            r->sortingLayerName = layers[static_cast<size_t>(i) % layers.size()];
            r->sortingOrder = random.range(-5, 5);
            // 286 sprites at 60 % alpha; these are the ones that get a mask in PixmanScene.
            if (i % 7 == 0) r->color = {1, 1, 1, 0.6f};
        }
        renderer.renderFrame(world);
    }
    ~SpriteScene() {
        SortingLayers::reset();
        Screen::reset();
    }
};

FilterMode filterOf(const benchmark::State& state) { return state.range(0) ? FilterMode::Bilinear : FilterMode::Point; }

void BM_Render2000Sprites(benchmark::State& state) {
    SpriteScene scene(filterOf(state));
    // Set after the constructor has drawn its first frame, so only the timed frames depend on it.
    scene.renderer.setDrawThreads(static_cast<unsigned>(state.range(1)));
    for (auto _ : state) {
        scene.renderer.renderFrame(scene.loop.world());
        benchmark::DoNotOptimize(scene.renderer.frame().data());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
    state.counters["triangles"] = scene.renderer.stats().triangles;
    state.counters["threads"] = scene.renderer.drawThreads();
}

// The scene as pixman draws it, in its most used format (a8r8g8b8, which
// its fast paths cover): premultiplied copies of the textures, and
// per sprite in drawing order its source, transform, alpha and screen box.
class PixmanScene {
public:
    // Gathers the engine's draw items, sorts them and turns each into a ready Sprite, so that
    // draw() has only compositing left. The scene is needed only during this call, as the texels
    // are copied.
    explicit PixmanScene(SpriteScene& scene) : frame_(1920 * 1080) {
        // pixman draws straight into frame_ and does not own it, so frame_ must not be resized
        // while target_ exists. The last argument is the row length in bytes.
        target_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1920, 1080, frame_.data(), 1920 * 4);
        DrawList list;
        SoftwareRenderer::gather(scene.loop.world(), list);
        const Camera& cam = *scene.camera;
        const Vec3 camPos = cam.transform().position(), forward = cam.transform().forward();
        std::vector<const DrawItem*> order;
        for (const DrawItem& item : list.items) order.push_back(&item);
        auto depth = [&](const DrawItem* item) { return Vec3::dot(item->position - camPos, forward); };
        // By sort key, then farthest first, then by sequence. std::sort is not stable, so without
        // the last step sprites equal in the first two could land in any order.
        std::sort(order.begin(), order.end(), [&](const DrawItem* a, const DrawItem* b) {
            if (a->sort != b->sort) return a->sort < b->sort;
            if (depth(a) != depth(b)) return depth(a) > depth(b);
            return a->sequence < b->sequence;
        });
        for (const DrawItem* item : order) add(cam, list, *item);
    }
    ~PixmanScene() {
        // A mask belongs to one sprite, but a source is shared by many, so sources are released
        // once each through the map. The pixel vectors are freed after this body, when no image
        // refers to them any more.
        for (Sprite& s : sprites_)
            if (s.mask) pixman_image_unref(s.mask);
        for (auto& [texture, image] : sources_) {
            pixman_image_unref(image.image);
        }
        pixman_image_unref(target_);
    }

    void draw() {
        const pixman_color_t black{0, 0, 0, 0xffff};
        const pixman_box32_t all{0, 0, 1920, 1080};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target_, &black, 1, &all);
        for (const Sprite& s : sprites_) {
            // The transform is a property of the source image, which many sprites share, so it has
            // to be set again before each composite.
            pixman_image_set_transform(s.source, &s.transform);
            // Source coordinates are the screen's: the transform takes them to texels.
            pixman_image_composite32(PIXMAN_OP_OVER, s.source, s.mask, target_, s.x, s.y, 0, 0, s.x, s.y, s.w, s.h);
        }
    }
    const uint32_t* pixels() const { return frame_.data(); }

private:
    // texels is the memory that image reads, so the two must live and die together. Entries of a
    // std::map do not move, which keeps a Source in place as others are added.
    struct Source {
        std::vector<uint32_t> texels;
        pixman_image_t* image = nullptr;
    };
    struct Sprite {
        pixman_image_t* source = nullptr;
        pixman_image_t* mask = nullptr; // the sprite's alpha, or none
        pixman_transform_t transform;
        // The screen box in whole pixels, already clipped to the frame.
        int x, y, w, h;
    };

    // Converts a texture on first request. The lookup inserts an empty entry for a new texture,
    // and a null image marks it as not yet converted.
    pixman_image_t* sourceOf(const Texture& texture) {
        Source& s = sources_[&texture];
        if (s.image) return s.image;
        const Image& img = texture.image();
        s.texels.resize(static_cast<size_t>(img.width()) * img.height());
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const Rgba8 p = img.pixel(x, y);
                // OVER expects colour already multiplied by alpha. Adding 127 rounds to nearest:
                // 200 at alpha 128 becomes 25727 / 255 = 100, and at alpha 255 a colour stays as
                // it is.
                auto pre = [&](uint8_t c) { return static_cast<uint32_t>((c * p.a + 127) / 255); };
                s.texels[static_cast<size_t>(y) * img.width() + x] =
                    pre(p.b) | pre(p.g) << 8 | pre(p.r) << 16 | static_cast<uint32_t>(p.a) << 24;
            }
        s.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, img.width(), img.height(), s.texels.data(), img.width() * 4);
        pixman_image_set_filter(s.image,
                                texture.filter() == FilterMode::Bilinear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                                nullptr, 0);
        return s.image;
    }

    // Works out one sprite's screen box and its screen-to-texel transform. Only textured quads
    // made of two triangles are taken; other items add nothing.
    void add(const Camera& cam, const DrawList& list, const DrawItem& item) {
        if (!item.texture || item.indexCount != 6) return;
        const uint32_t* idx = list.indices.data() + item.firstIndex;
        double px[3], py[3], tx[3], ty[3];
        const int tw = item.texture->width(), th = item.texture->height();
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        // The first three indices are one triangle; the sixth supplies the remaining corner, as in
        // 0 1 2, 0 2 3. The box needs all four corners, the transform only three.
        for (int k = 0; k < 4; ++k) {
            const DrawVertex& v = list.vertices[idx[k < 3 ? k : 5]];
            const Vec3 s = cam.worldToScreenPoint(v.position);
            // The camera's y grows upwards and pixman's rows downwards, so y = 1080 becomes row 0.
            // The texture's v is flipped in the same way below.
            const double x = s.x, y = 1080.0 - s.y;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            if (k < 3) px[k] = x, py[k] = y, tx[k] = static_cast<double>(v.uv.x) * tw, ty[k] = (1.0 - v.uv.y) * th;
        }
        // Screen to texels: the map taking the first three corners to their texel positions.
        const double ax = px[1] - px[0], ay = py[1] - py[0], bx = px[2] - px[0], by = py[2] - py[0];
        // Twice the signed area of the corner triangle. Near zero the sprite has collapsed to a
        // line or point and the map has no inverse.
        const double det = ax * by - bx * ay;
        if (std::fabs(det) < 1e-9) return;
        const double ux = tx[1] - tx[0], uy = ty[1] - ty[0], vx = tx[2] - tx[0], vy = ty[2] - ty[0];
        pixman_f_transform_t f{};
        // Solves for the matrix that takes screen edges a and b to texel edges u and v. For an
        // unturned 64-texel sprite 100 pixels wide and high, a = (100, 0), b = (0, 100) and u =
        // (64, 0) give 64 x 100 / 10000 = 0.64 texels a pixel.
        f.m[0][0] = (ux * by - vx * ay) / det;
        f.m[0][1] = (vx * ax - ux * bx) / det;
        f.m[1][0] = (uy * by - vy * ay) / det;
        f.m[1][1] = (vy * ax - uy * bx) / det;
        // The offsets are chosen so that corner 0 lands exactly on its own texel position.
        f.m[0][2] = tx[0] - f.m[0][0] * px[0] - f.m[0][1] * py[0];
        f.m[1][2] = ty[0] - f.m[1][0] * px[0] - f.m[1][1] * py[0];
        f.m[2][2] = 1;
        Sprite s;
        s.source = sourceOf(*item.texture);
        // pixman composites with 16.16 fixed-point matrices, so the doubles are rounded here.
        pixman_transform_from_pixman_f_transform(&s.transform, &f);
        // Rounded outwards so that partly covered pixels stay in the box, then clipped. A sprite
        // from -3.2 to 40.5 gets x = 0 and w = 41.
        s.x = std::max(0, static_cast<int>(std::floor(x0)));
        s.y = std::max(0, static_cast<int>(std::floor(y0)));
        s.w = std::min(1920, static_cast<int>(std::ceil(x1))) - s.x;
        s.h = std::min(1080, static_cast<int>(std::ceil(y1))) - s.y;
        // Entirely outside the frame. This has to come before the mask is made, because the
        // destructor releases only masks of stored sprites.
        if (s.w <= 0 || s.h <= 0) return;
        if (item.tint.a < 1) {
            // 16-bit alpha: 0.6 becomes 39321. Only the tint's alpha is carried over, which is
            // enough here because the scene's tints are white.
            const pixman_color_t alpha{0, 0, 0, static_cast<uint16_t>(std::lround(item.tint.a * 65535))};
            s.mask = pixman_image_create_solid_fill(&alpha);
        }
        sprites_.push_back(s);
    }

    std::vector<uint32_t> frame_;
    pixman_image_t* target_ = nullptr;
    std::map<const Texture*, Source> sources_;
    std::vector<Sprite> sprites_;
};

void BM_Pixman2000Sprites(benchmark::State& state) {
    SpriteScene scene(filterOf(state));
    // All geometry and texture conversion happens in this constructor, before the timed loop.
    PixmanScene pixman(scene);
    for (auto _ : state) {
        pixman.draw();
        benchmark::DoNotOptimize(pixman.pixels());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}

// Initialised before the registrations below, which use it, because variables in one source file
// are initialised from top to bottom. main reads it again to rebuild the benchmark names.
const unsigned kPoolThreads = SoftwareRenderer::defaultDrawThreads();

// Both filters, each with one thread and with the default number. The argument names become part
// of the benchmark name, as in BM_Render2000Sprites/bilinear:1/threads:1, and main searches for
// exactly that text.
BENCHMARK(BM_Render2000Sprites)
    ->ArgsProduct({{0, 1}, {1, static_cast<long>(kPoolThreads)}})
    ->ArgNames({"bilinear", "threads"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pixman2000Sprites)->Arg(0)->Arg(1)->ArgName("bilinear")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (int bilinear : {0, 1}) {
        const std::string filter = "bilinear:" + std::to_string(bilinear);
        // The pixman time is the base for both thread counts, so without it the filter has no
        // ratio to print.
        const auto pixman = reporter.times.find("BM_Pixman2000Sprites/" + filter);
        if (pixman == reporter.times.end()) continue;
        for (unsigned threads : {1u, kPoolThreads}) {
            const auto engine =
                reporter.times.find("BM_Render2000Sprites/" + filter + "/threads:" + std::to_string(threads));
            if (engine == reporter.times.end()) continue;
            // Below 1 the engine is faster: 0.50 means half of pixman's time.
            std::printf("engine / pixman, %s, %u thread%s: %.2f\n", bilinear ? "bilinear" : "nearest", threads,
                        threads == 1 ? "" : "s", engine->second / pixman->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
