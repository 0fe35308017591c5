#include "engine/render/SoftwareRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelCounter.h"
#include "engine/render/CanvasPaintHook.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>

namespace engine {

namespace {

// The target pixels under a camera's viewport, rows from the top.
PixelRect viewportPixels(const Camera& cam, int W, int H) {
    const Rect pr = cam.pixelRect();
    PixelRect clip{static_cast<int>(std::lround(pr.x)), H - static_cast<int>(std::lround(pr.yMax())),
                   static_cast<int>(std::lround(pr.xMax())), H - static_cast<int>(std::lround(pr.y))};
    return {std::clamp(clip.x0, 0, W), std::clamp(clip.y0, 0, H), std::clamp(clip.x1, 0, W), std::clamp(clip.y1, 0, H)};
}

constexpr unsigned kMaxDrawThreads = 8;
constexpr int kMinBandRows = 16;
constexpr int kBandsPerThread = 4; // more bands than threads even out their costs
constexpr size_t kCovers = 4;
// Textures up to this many texels are checked for being opaque.
constexpr long long kOpaqueScanTexels = 4096;

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// A pixel edge, kept to [lo, hi] before the conversion.
int edge(double v, int lo, int hi) { return static_cast<int>(std::clamp<double>(v, lo, hi)); }

// The pixels an item's triangles may touch, within the clip.
PixelRect pixelBox(const DrawList& list, const DrawItem& item, const std::vector<float>& xs,
                   const std::vector<float>& ys, const PixelRect& clip) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (uint32_t i = item.firstIndex; i < item.firstIndex + item.indexCount; ++i) {
        const uint32_t vi = list.indices[i];
        const float x = xs[vi], y = ys[vi];
        if (!std::isfinite(x) || !std::isfinite(y)) return clip;
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    return {edge(std::floor(x0), clip.x0, clip.x1), edge(std::floor(y0), clip.y0, clip.y1),
            edge(std::ceil(x1), clip.x0, clip.x1), edge(std::ceil(y1), clip.y0, clip.y1)};
}

bool opaqueTexels(const Image& img) {
    if (static_cast<long long>(img.width()) * img.height() > kOpaqueScanTexels) return false;
    const uint8_t* p = img.data();
    for (size_t i = 3; i < img.byteSize(); i += 4)
        if (p[i] != 255) return false;
    return true;
}

// The pixels an item surely replaces if its texels are opaque: an upright
// quad (two triangles on a diagonal, as DrawList::addQuad makes them) drawn
// with an opaque tint and no stencil sets every pixel whose centre lies
// inside the rectangle, the margin keeping off centres on its sides.
bool uprightRectangle(const DrawList& list, const SoftwareRenderer::Step& step, const std::vector<float>& xs,
                     const std::vector<float>& ys, const PixelRect& clip, PixelRect& rect) {
    const DrawItem& item = list.items[step.item];
    if (step.test != StencilTest::None || step.tint.a != 255 || item.indexCount != 6) return false;
    const uint32_t* idx = list.indices.data() + item.firstIndex;
    if (idx[3] != idx[0] || idx[4] != idx[2]) return false;
    const uint32_t a = idx[0], b = idx[1], c = idx[2], d = idx[5];
    const bool upright = (xs[a] == xs[b] && ys[b] == ys[c] && xs[c] == xs[d] && ys[d] == ys[a]) ||
                         (ys[a] == ys[b] && xs[b] == xs[c] && ys[c] == ys[d] && xs[d] == xs[a]);
    if (!upright || !std::isfinite(xs[a]) || !std::isfinite(ys[a]) || !std::isfinite(xs[c]) || !std::isfinite(ys[c]))
        return false;
    constexpr double kMargin = 1.0 / 64;
    const double left = std::min(xs[a], xs[c]), right = std::max(xs[a], xs[c]);
    const double top = std::min(ys[a], ys[c]), bottom = std::max(ys[a], ys[c]);
    rect = {edge(std::ceil(left - 0.5 + kMargin), clip.x0, clip.x1), edge(std::ceil(top - 0.5 + kMargin), clip.y0, clip.y1),
            edge(std::floor(right - 0.5 - kMargin) + 1, clip.x0, clip.x1),
            edge(std::floor(bottom - 0.5 - kMargin) + 1, clip.y0, clip.y1)};
    return !rect.empty();
}

} // namespace

SoftwareRenderer::SoftwareRenderer(unsigned drawThreads) : pool_(std::make_unique<BandPool>(0)) {
    setDrawThreads(drawThreads);
}

unsigned SoftwareRenderer::defaultDrawThreads() {
    return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
}

void SoftwareRenderer::setDrawThreads(unsigned drawThreads) {
    drawThreads = std::clamp(drawThreads, 1u, kMaxDrawThreads);
    if (drawThreads != pool_->threads()) pool_ = std::make_unique<BandPool>(drawThreads - 1);
}

void SoftwareRenderer::gather(World& world, DrawList& list) {
    uint64_t sequence = list.items.size();
    world.forEachRoot([&](GameObject* root) {
        root->visit(false, [&](const GameObject& go) {
            for (const auto& c : go.components()) {
                if (auto* r = dynamic_cast<Renderer*>(c.get())) {
                    if (!r->isActiveAndEnabled()) continue;
                    const size_t first = list.items.size();
                    r->collect(list);
                    const SortPosition sort = r->sortPosition();
                    const Vec3 position = go.transform().position();
                    for (size_t i = first; i < list.items.size(); ++i) {
                        DrawItem& item = list.items[i];
                        item.objectLayer = go.layer();
                        item.sort = sort;
                        item.position = position;
                        item.sequence = sequence++;
                    }
                } else if (auto* m = dynamic_cast<SpriteMask*>(c.get())) {
                    if (m->isActiveAndEnabled()) m->collect(list);
                }
            }
            return true;
        });
    });
}

void SoftwareRenderer::renderFrame(World& world) {
    stats_ = {};
    list_.clear();
    gather(world, list_);

    std::vector<Camera*> cameras = Camera::allCameras(&world);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        const bool aTex = a->targetTexture != nullptr, bTex = b->targetTexture != nullptr;
        if (aTex != bTex) return aTex;
        return a->depth < b->depth;
    });

    // Black where no camera draws, unless the first screen camera clears everything.
    const int W = Screen::width(), H = Screen::height();
    auto firstOnScreen = std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->targetTexture; });
    const bool clearedWhole = firstOnScreen != cameras.end() && (*firstOnScreen)->clearFlags == CameraClearFlags::SolidColor &&
                              viewportPixels(**firstOnScreen, W, H) == PixelRect{0, 0, W, H};
    if (!clearedWhole || framebuffer_.width() != W || framebuffer_.height() != H) {
        framebuffer_.reset(W, H, Rgba8{0, 0, 0, 255});
        stats_.pixelsWritten += static_cast<int64_t>(W) * H;
    }
    for (Camera* cam : cameras) {
        Image& target = cam->targetTexture ? cam->targetTexture->texture()->image() : framebuffer_;
        renderCamera(*cam, list_, target);
        stats_.pixelsWritten += PixelCounter::during([&] { CanvasPaintHook::paintAfterCamera(world, *cam, target); });
    }
    stats_.pixelsWritten += PixelCounter::during([&] { CanvasPaintHook::paintOverlays(world, framebuffer_); });
}

void SoftwareRenderer::rebuildStencil(const DrawList& list, const std::vector<uint32_t>& masks,
                                      const RasterTarget& target) const {
    const int width = target.image->width();
    for (int y = target.clip.y0; y < target.clip.y1; ++y)
        std::fill_n(target.stencil->begin() + static_cast<ptrdiff_t>(y) * width + target.clip.x0,
                    target.clip.x1 - target.clip.x0, 0);
    for (uint32_t m : masks) {
        const MaskItem& mask = list.masks[m];
        for (uint32_t i = mask.firstIndex; i + 2 < mask.firstIndex + mask.indexCount; i += 3) {
            RasterVertex v[3];
            for (int k = 0; k < 3; ++k) {
                const uint32_t vi = list.indices[i + k];
                v[k] = {xs_[vi], ys_[vi], list.vertices[vi].uv.x, list.vertices[vi].uv.y};
            }
            Rasterizer::markStencil(target, v[0], v[1], v[2], mask.texture.get(), mask.alphaCutoff);
        }
    }
}

void SoftwareRenderer::renderCamera(const Camera& cam, const DrawList& list, Image& target) {
    const int W = target.width(), H = target.height();
    if (W <= 0 || H <= 0) return;
    ++stats_.cameras;
    const Rect pr = cam.pixelRect();
    const PixelRect clip = viewportPixels(cam, W, H);
    if (clip.empty()) return;
    stencil_.resize(static_cast<size_t>(W) * H);
    const bool clear = cam.clearFlags == CameraClearFlags::SolidColor;
    const Rgba8 clearColour = toRgba8(cam.backgroundColor);

    if (!(cam.orthographicSize > 0) || !std::isfinite(cam.orthographicSize)) {
        if (clear) stats_.pixelsWritten += PixelCounter::during([&] { Rasterizer::clear({&target, &stencil_, clip}, clearColour); });
        const uint32_t id = cam.id().index;
        if (std::find(reportedCameras_.begin(), reportedCameras_.end(), id) == reportedCameras_.end()) {
            reportedCameras_.push_back(id);
            Log::error("Render", cam.gameObject()->name() + ": camera with orthographic size " +
                                     std::to_string(cam.orthographicSize) + " draws nothing");
        }
        return;
    }

    // World to target pixels (y down).
    const Transform& t = cam.transform();
    const Vec3 camPos = t.position();
    const Quat invRot = t.rotation().inverse();
    const float sx = pr.width / (2 * cam.orthographicSize * cam.aspect());
    const float sy = pr.height / (2 * cam.orthographicSize);
    const float cx = pr.x + pr.width * 0.5f, cy = pr.y + pr.height * 0.5f;
    xs_.resize(list.vertices.size());
    ys_.resize(list.vertices.size());
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const Vec3 view = invRot * (list.vertices[i].position - camPos);
        xs_[i] = cx + view.x * sx;
        ys_[i] = static_cast<float>(H) - (cy + view.y * sy);
    }

    planSteps(cam, list, target, clip);
    const bool clearNeeded = clear && !(skipsCovered_ && skipCovered(list, clip));

    // A texture drawn onto its own image reads rows that other bands write.
    bool readsTarget = false;
    auto isTarget = [&](const Texture* texture) { return texture && &texture->image() == &target; };
    for (const Step& step : steps_) readsTarget = readsTarget || isTarget(step.texture);
    for (const auto& set : maskSets_)
        for (uint32_t m : set) readsTarget = readsTarget || isTarget(list.masks[m].texture.get());

    const int rows = clip.y1 - clip.y0;
    const int threads = readsTarget ? 1 : static_cast<int>(pool_->threads());
    const int bandRows = threads == 1 ? rows : std::max(kMinBandRows, (rows + threads * kBandsPerThread - 1) / (threads * kBandsPerThread));
    const int bands = (rows + bandRows - 1) / bandRows;
    std::atomic<int64_t> written{0};
    pool_->run(bands, [&](int band) {
        PixelRect rect = clip;
        rect.y0 = clip.y0 + band * bandRows;
        rect.y1 = std::min(clip.y1, rect.y0 + bandRows);
        written += PixelCounter::during([&] { drawBand(list, {&target, &stencil_, rect}, clearNeeded, clearColour); });
    });
    stats_.pixelsWritten += written.load();
    steps_.clear(); // its textures belong to this frame
}

void SoftwareRenderer::planSteps(const Camera& cam, const DrawList& list, const Image& target, const PixelRect& clip) {
    struct Visible {
        uint32_t item;
        float depth;
    };
    std::vector<Visible> order;
    order.reserve(list.items.size());
    const Vec3 camPos = cam.transform().position();
    const Vec3 forward = cam.transform().forward();
    for (uint32_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (!cam.seesLayer(item.objectLayer) || item.indexCount == 0) continue;
        const float depth = Vec3::dot(item.position - camPos, forward);
        if (depth < 0) continue; // behind the camera
        order.push_back({i, depth});
    }
    std::sort(order.begin(), order.end(), [&](const Visible& a, const Visible& b) {
        const DrawItem& ia = list.items[a.item];
        const DrawItem& ib = list.items[b.item];
        if (ia.sort != ib.sort) return ia.sort < ib.sort;
        if (a.depth != b.depth) return a.depth > b.depth;
        return ia.sequence < ib.sequence;
    });

    std::vector<uint32_t> masks;
    for (uint32_t m = 0; m < list.masks.size(); ++m)
        if (cam.seesLayer(list.masks[m].objectLayer) && list.masks[m].indexCount > 0) masks.push_back(m);

    steps_.clear();
    maskSets_.clear();
    std::vector<uint32_t> covering;
    for (const Visible& vis : order) {
        const DrawItem& item = list.items[vis.item];
        Step step;
        step.item = vis.item;
        if (item.mask != MaskInteraction::None) {
            covering.clear();
            for (uint32_t m : masks)
                if (list.masks[m].covers(item.sort)) covering.push_back(m);
            const bool inside = item.mask == MaskInteraction::VisibleInsideMask;
            if (covering.empty()) {
                if (inside) continue; // no mask: nothing is inside
            } else {
                if (maskSets_.empty() || covering != maskSets_.back()) maskSets_.push_back(covering);
                step.maskSet = static_cast<int>(maskSets_.size()) - 1;
                step.test = inside ? StencilTest::Inside : StencilTest::Outside;
            }
        }
        step.tint = toRgba8(item.tint);
        if (step.tint.a == 0) continue;
        ++stats_.items;
        step.texture = item.texture.get();
        // A texture drawn onto itself is read as it is being written: not a fill.
        if (step.texture && &step.texture->image() != &target && Rasterizer::asFill(step.texture, step.tint)) {
            step.texture = nullptr;
            if (step.tint.a == 0) continue;
        }
        stats_.triangles += static_cast<int>(item.indexCount / 3);
        step.box = pixelBox(list, item, xs_, ys_, clip);
        if (!step.box.empty()) steps_.push_back(step);
    }
}

bool SoftwareRenderer::skipCovered(const DrawList& list, const PixelRect& clip) {
    // The largest opaque rectangles drawn after the step at hand.
    struct Cover {
        PixelRect rect;
        long long area = 0;
    };
    std::array<Cover, kCovers> covers;
    size_t count = 0;
    std::vector<bool> hidden(steps_.size(), false);
    for (size_t i = steps_.size(); i-- > 0;) {
        const Step& step = steps_[i];
        if (std::any_of(covers.begin(), covers.begin() + static_cast<ptrdiff_t>(count),
                        [&](const Cover& c) { return contains(c.rect, step.box); })) {
            hidden[i] = true;
            ++stats_.covered;
            continue;
        }
        PixelRect rect;
        if (!uprightRectangle(list, step, xs_, ys_, clip, rect)) continue;
        const Cover cover{rect, static_cast<long long>(rect.x1 - rect.x0) * (rect.y1 - rect.y0)};
        Cover* slot = count < covers.size() ? &covers[count]
                                            : &*std::min_element(covers.begin(), covers.end(), [](const Cover& a, const Cover& b) {
                                                  return a.area < b.area;
                                              });
        if (count == covers.size() && slot->area >= cover.area) continue;
        // The texels are checked last, for the few that would be kept.
        if (step.texture && !step.texture->image().empty() && !opaqueTexels(step.texture->image())) continue;
        *slot = cover;
        if (count < covers.size()) ++count;
    }
    size_t kept = 0;
    for (size_t i = 0; i < steps_.size(); ++i)
        if (!hidden[i]) steps_[kept++] = steps_[i];
    steps_.resize(kept);
    return std::any_of(covers.begin(), covers.begin() + static_cast<ptrdiff_t>(count),
                       [&](const Cover& c) { return contains(c.rect, clip); });
}

void SoftwareRenderer::drawBand(const DrawList& list, const RasterTarget& band, bool clear, Rgba8 clearColour) const {
    if (clear) Rasterizer::clear(band, clearColour);
    int stencilHolds = -1; // the mask set the band's stencil was built from
    for (const Step& step : steps_) {
        if (step.box.y1 <= band.clip.y0 || step.box.y0 >= band.clip.y1) continue;
        if (step.test != StencilTest::None && step.maskSet != stencilHolds) {
            rebuildStencil(list, maskSets_[static_cast<size_t>(step.maskSet)], band);
            stencilHolds = step.maskSet;
        }
        const DrawItem& item = list.items[step.item];
        for (uint32_t i = item.firstIndex; i + 2 < item.firstIndex + item.indexCount; i += 3) {
            RasterVertex v[3];
            for (int k = 0; k < 3; ++k) {
                const uint32_t vi = list.indices[i + k];
                v[k] = {xs_[vi], ys_[vi], list.vertices[vi].uv.x, list.vertices[vi].uv.y};
            }
            Rasterizer::fillTriangle(band, v[0], v[1], v[2], step.texture, step.tint, step.test);
        }
    }
}

} // namespace engine
