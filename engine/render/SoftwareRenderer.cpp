/*
 * Draws a world on the CPU into the screen's framebuffer and into render textures. renderFrame()
 * gathers geometry into one DrawList, then handles cameras in runs that share a target: each view
 * and canvas pass is planned as ops, and flush() draws the run and empties the plan. Ops refer to
 * views_, passes_ and list_ by index, and their order in ops_ is the painting order. Before
 * drawing, flush() can keep an unchanged texture, limit the work to a damaged area, drop hidden
 * ops and merge translucent fills. Rows are drawn in bands on a thread pool, with the ops in order
 * inside each band.
 */
#include "engine/render/SoftwareRenderer.h"

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/BlurredCopy.h"
#include "engine/render/PixelCounter.h"
#include "engine/render/CanvasPaintHook.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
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
    // The camera's rectangle has y up while image rows run down, so top and bottom swap: in a
    // target 720 high, y from 0 to 360 becomes rows 360 to 720. Edges are rounded, not sizes, so
    // viewports that share an edge neither overlap nor leave a gap.
    const Rect pr = cam.pixelRect();
    PixelRect clip{static_cast<int>(std::lround(pr.x)), H - static_cast<int>(std::lround(pr.yMax())),
                   static_cast<int>(std::lround(pr.xMax())), H - static_cast<int>(std::lround(pr.y))};
    return {std::clamp(clip.x0, 0, W), std::clamp(clip.y0, 0, H), std::clamp(clip.x1, 0, W), std::clamp(clip.y1, 0, H)};
}

constexpr unsigned kMaxDrawThreads = 8;
constexpr int kMinBandRows = 16;
constexpr int kBandsPerThread = 4; // more bands than threads even out their costs
// How many opaque rectangles skipCovered() remembers at a time; each op is compared with all of
// those held.
constexpr size_t kCovers = 4;
// A translucent fill is folded into the fill under it when at least this
// share of it (one in kFoldShare) lies over nothing else.
constexpr long long kFoldShare = 4;
// Runs of draws that touch fewer pixels are drawn on the caller alone.
constexpr long long kBandedPixels = 256 * 256;

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// A pixel edge, kept to [lo, hi] before the conversion.
int edge(double v, int lo, int hi) { return static_cast<int>(std::clamp<double>(v, lo, hi)); }

// The pixels an item's triangles may touch, within the clip.
PixelRect pixelBox(const DrawList& list, const DrawItem& item, const std::vector<float>& xs,
                   const std::vector<float>& ys, const PixelRect& clip) {
    // Rounded outwards, so x from 10.2 to 20.5 gives columns 10 up to 21, the end being exclusive.
    // A vertex that is not finite has no usable box, and the whole clip stands in for it.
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

// The pixels an item surely draws: an upright quad (two triangles on a
// diagonal, as DrawList::addQuad makes them) drawn with no stencil sets
// every pixel whose centre lies inside the rectangle, the margin keeping
// off centres on its sides.
bool uprightRectangle(const DrawList& list, const SoftwareRenderer::Step& step, const std::vector<float>& xs,
                     const std::vector<float>& ys, const PixelRect& clip, PixelRect& rect) {
    const DrawItem& item = list.items[step.item];
    if (step.test != StencilTest::None || item.indexCount != 6) return false;
    const uint32_t* idx = list.indices.data() + item.firstIndex;
    // The six indices must read a, b, c, a, c, d, which makes a-c the shared diagonal and d the
    // fourth corner.
    if (idx[3] != idx[0] || idx[4] != idx[2]) return false;
    const uint32_t a = idx[0], b = idx[1], c = idx[2], d = idx[5];
    // The comparisons are exact, so a quad that is even slightly rotated is refused. The two cases
    // are a first side a-b that runs vertically and one that runs horizontally.
    const bool upright = (xs[a] == xs[b] && ys[b] == ys[c] && xs[c] == xs[d] && ys[d] == ys[a]) ||
                         (ys[a] == ys[b] && xs[b] == xs[c] && ys[c] == ys[d] && xs[d] == xs[a]);
    if (!upright || !std::isfinite(xs[a]) || !std::isfinite(ys[a]) || !std::isfinite(xs[c]) || !std::isfinite(ys[c]))
        return false;
    constexpr double kMargin = 1.0 / 64;
    // Rounds inwards to pixel centres, unlike pixelBox(). A left side at 10 gives ceil(9.516) =
    // 10, while one at 10.5 runs through the centre of pixel 10 and gives ceil(10.016) = 11. A
    // right side at 20 gives floor(19.484) + 1 = 20 as the exclusive end.
    const double left = std::min(xs[a], xs[c]), right = std::max(xs[a], xs[c]);
    const double top = std::min(ys[a], ys[c]), bottom = std::max(ys[a], ys[c]);
    rect = {edge(std::ceil(left - 0.5 + kMargin), clip.x0, clip.x1), edge(std::ceil(top - 0.5 + kMargin), clip.y0, clip.y1),
            edge(std::floor(right - 0.5 - kMargin) + 1, clip.x0, clip.x1),
            edge(std::floor(bottom - 0.5 - kMargin) + 1, clip.y0, clip.y1)};
    return !rect.empty();
}

PixelRect meet(const PixelRect& a, const PixelRect& b) {
    // Rectangles that do not overlap give an inverted result, so callers test empty() before using
    // it.
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The empty test comes first because an inverted rectangle can have two negative extents, whose
// product would look like a real area.
long long areaOf(const PixelRect& r) { return r.empty() ? 0 : static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0); }

// Splits `area` into rectangles that no box touches (clean) and the rest
// (dirty), a slab of rows between box edges at a time.
void split(const PixelRect& area, const std::vector<PixelRect>& boxes, std::vector<PixelRect>& clean,
           std::vector<PixelRect>& dirty) {
    clean.clear();
    dirty.clear();
    if (area.empty()) return;
    // Cuts the area at the top and bottom of each box, so that inside one slab a box covers either
    // all rows or none. For an area of 10x10 and a box from (2, 3) to (5, 6) the cuts are 0, 3, 6
    // and 10: the outer slabs are clean, and the middle one is clean from 0 to 2, dirty from 2 to
    // 5 and clean from 5 to 10.
    std::vector<int> ys{area.y0, area.y1};
    std::vector<PixelRect> inside;
    for (const PixelRect& b : boxes) {
        const PixelRect m = meet(b, area);
        if (m.empty()) continue;
        inside.push_back(m);
        ys.push_back(m.y0);
        ys.push_back(m.y1);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::vector<std::pair<int, int>> spans;
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        const int y0 = ys[k], y1 = ys[k + 1];
        spans.clear();
        for (const PixelRect& m : inside)
            if (m.y0 < y1 && m.y1 > y0) spans.emplace_back(m.x0, m.x1);
        std::sort(spans.begin(), spans.end());
        int x = area.x0;
        for (size_t i = 0; i < spans.size();) {
            const int x0 = spans[i].first;
            int x1 = spans[i].second;
            // Overlapping and touching spans are merged, so the dirty rectangles do not overlap. A
            // translucent fill drawn once per rectangle would otherwise blend twice where they
            // did.
            for (++i; i < spans.size() && spans[i].first <= x1; ++i) x1 = std::max(x1, spans[i].second);
            if (x0 > x) clean.push_back({x, y0, x0, y1});
            dirty.push_back({std::max(x, x0), y0, x1, y1});
            x = x1;
        }
        if (x < area.x1) clean.push_back({x, y0, area.x1, y1});
    }
}

// The colour `top` blended over `base`, as the rasterizer blends it.
Rgba8 blendedOver(Rgba8 top, Rgba8 base) {
    // Uses the rasterizer itself on a single pixel, so a folded fill gets the same rounding as two
    // separate draws. Both halves of the square are drawn because the pixel's centre lies on their
    // shared diagonal.
    Image one(1, 1, base);
    const RasterTarget target{&one, nullptr, {0, 0, 1, 1}};
    Rasterizer::fillTriangle(target, {0, 0}, {1, 0}, {1, 1}, nullptr, top, StencilTest::None);
    Rasterizer::fillTriangle(target, {0, 0}, {1, 1}, {0, 1}, nullptr, top, StencilTest::None);
    return one.pixel(0, 0);
}

} // namespace

// The pool exists from the start, as setDrawThreads() compares the wanted count with it.
SoftwareRenderer::SoftwareRenderer(unsigned drawThreads) : pool_(std::make_unique<BandPool>(0)) {
    setDrawThreads(drawThreads);
}

unsigned SoftwareRenderer::defaultDrawThreads() {
    // hardware_concurrency() may return 0 when the count is not known, which the clamp turns into
    // 1. Eight hardware threads give 4, and so do sixteen.
    return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
}

void SoftwareRenderer::setDrawThreads(unsigned drawThreads) {
    drawThreads = std::clamp(drawThreads, 1u, kMaxDrawThreads);
    // The calling thread draws as well, so the pool is given one thread fewer. An unchanged count
    // keeps the pool and its threads.
    if (drawThreads != pool_->threads()) pool_ = std::make_unique<BandPool>(drawThreads - 1);
}

void SoftwareRenderer::gather(World& world, DrawList& list) {
    uint64_t sequence = list.items.size();
    world.forEachRoot([&](GameObject* root) {
        root->visit(false, [&](const GameObject& go) {
            for (const auto& c : go.components()) {
                if (auto* r = CachedCast::to<Renderer>(c.get())) {
                    if (!r->isActiveAndEnabled()) continue;
                    // collect() appends to the list, so the items from here on belong to this
                    // renderer. They are stamped with layer, sort position, object position and
                    // sequence afterwards, which is why a renderer need not fill those in.
                    const size_t first = list.items.size();
                    r->collect(list);
                    const SortPosition sort = r->sortPosition();
                    const Vec3 position = go.transform().position();
                    for (size_t i = first; i < list.items.size(); ++i) {
                        DrawItem& item = list.items[i];
                        item.objectLayer = go.layer();
                        item.sort = sort;
                        item.position = position;
                        // Counts on across renderers, giving each gathered item its own number;
                        // planSteps() uses it to settle ties.
                        item.sequence = sequence++;
                    }
                } else if (auto* m = CachedCast::to<SpriteMask>(c.get())) {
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
    // Cameras with a texture come first, so the screen's cameras can sample pictures drawn in this
    // frame. Within each group the lower depth draws first, and the stable sort keeps equal depths
    // in the order allCameras() gave.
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
    // A first camera that clears the full screen saves this fill, but a change of size still needs
    // the reset to give the framebuffer its new dimensions.
    if (!clearedWhole || framebuffer_.width() != W || framebuffer_.height() != H) {
        framebuffer_.reset(W, H, Rgba8{0, 0, 0, 255});
        stats_.pixelsWritten += static_cast<int64_t>(W) * H;
    }
    // The cameras of one target in a row, their canvases and (on the screen)
    // the overlays are planned together, then drawn.
    Image* run = nullptr;
    for (Camera* cam : cameras) {
        RenderTexture* texture = cam->targetTexture.get();
        Image& target = texture ? texture->drawTarget() : framebuffer_;
        // A run ends as soon as the target changes. If another texture's camera sorts between two
        // cameras of one texture, that texture gets two runs. The first flush() has a null target
        // and just empties the lists.
        if (&target != run) {
            flush(run);
            run = &target;
            startRun(texture, cam);
        }
        planView(*cam, list_, target);
        // Planned right after the camera's own view, so its canvases paint over that view and
        // under the next camera's.
        addPass(CanvasPaintHook::planAfterCamera(world, *cam, target), target);
    }
    // Screen cameras sort last, so this is entered when there is none. The overlays then get a run
    // of their own over the black framebuffer.
    if (run != &framebuffer_) {
        flush(run);
        run = &framebuffer_;
        startRun(nullptr, nullptr);
    }
    addPass(CanvasPaintHook::planOverlays(world, framebuffer_), framebuffer_);
    flush(run);
    // What no target of this frame looked up is gone or drawn over.
    std::erase_if(drawn_, [](const Drawn& d) { return !d.seen; });
    // Cleared for the next frame, in which an entry has to be matched or made anew to survive.
    for (Drawn& d : drawn_) d.seen = false;
}

// Decides whether this run may be compared with an earlier one. An unknown key makes keptAsDrawn()
// fail, so the target is drawn in full; this applies to the framebuffer, which has no
// RenderTexture.
void SoftwareRenderer::startRun(RenderTexture* texture, const Camera* first) {
    runTexture_ = texture;
    runKey_.clear();
    if (!texture || !keepsUnchanged_) {
        runKey_.unknown();
        return;
    }
    // Kept only when its first camera clears it all: the drawing depends
    // on nothing the texture held before.
    Image& target = texture->drawTarget();
    const int W = target.width(), H = target.height();
    if (first->clearFlags != CameraClearFlags::SolidColor || !(viewportPixels(*first, W, H) == PixelRect{0, 0, W, H})) {
        runKey_.unknown();
        return;
    }
    runKey_.add(W, H);
}

// Looks for an earlier drawing of this texture that the new plan can build on. A true result does
// not mean there is nothing to draw: damaged holds the area that differs, and it is empty when the
// picture is the same.
bool SoftwareRenderer::keptAsDrawn(PixelRect& damaged) {
    if (!runTexture_ || !runKey_.known()) return false;
    const uint64_t stamp = runTexture_->texture()->stamp();
    const PixelRect whole{0, 0, runTexture_->width(), runTexture_->height()};
    for (Drawn& d : drawn_) {
        // The stamp must match too. It was recorded right after that drawing, so a texture stamped
        // again since then no longer holds the remembered picture.
        if (d.stamp != stamp || !d.key.damage(runKey_, whole, damaged)) continue;
        d.seen = damaged.empty(); // drawn again, it is remembered anew
        return true;
    }
    return false;
}

// Stamps the texture and files the run's key under the new stamp. markDrawn() has to come before
// stamp() is read, or the entry would carry the old stamp and fail to match in the next frame.
void SoftwareRenderer::rememberDrawn(const PixelRect& drawn) {
    if (!runTexture_) return;
    if (drawn == PixelRect{0, 0, runTexture_->width(), runTexture_->height()}) runTexture_->markDrawn();
    else runTexture_->markDrawn({drawn.x0, drawn.y0, drawn.x1, drawn.y1});
    if (runKey_.known()) drawn_.push_back({runTexture_->texture()->stamp(), std::move(runKey_), true});
    // The key was moved from or is of no further use; it is left unknown until startRun() sets it
    // up for the next target.
    runKey_.clear();
    runKey_.unknown();
}

// Writes down what the view's pixels depend on. Shared data goes into a part that spans the
// texture, and each step into a part with its own box, so a single changed step can be told from a
// change that may affect everything. Anything new that influences drawing must be added here, or a
// stale texture would be kept.
void SoftwareRenderer::describeView(const View& view, const DrawList& list, bool clears) {
    ContentKey& key = runKey_;
    // What every step depends on: the viewport, the clear, the masks.
    key.startPart({0, 0, runTexture_->width(), runTexture_->height()});
    key.add(view.clip);
    key.add(clears);
    key.add(view.clearColour);
    auto addVertices = [&](uint32_t first, uint32_t count) {
        // The count goes in ahead of the values, so lists of different lengths cannot run together
        // into the same sequence.
        key.add(count);
        for (uint32_t i = first; i < first + count; ++i) {
            const uint32_t vi = list.indices[i];
            // Positions are the projected ones, in pixels: a camera and its objects that move
            // together give the same key, provided the pixels come out equal.
            key.add(view.xs[vi], view.ys[vi], list.vertices[vi].uv.x, list.vertices[vi].uv.y);
        }
    };
    key.add(view.maskSets.size());
    for (const std::vector<uint32_t>& set : view.maskSets) {
        key.add(set.size());
        for (uint32_t m : set) {
            const MaskItem& mask = list.masks[m];
            key.addTexture(mask.texture.get());
            key.add(mask.alphaCutoff);
            addVertices(mask.firstIndex, mask.indexCount);
        }
    }
    key.add(view.steps.size());
    for (const Step& step : view.steps) {
        key.startPart(step.box);
        key.addTexture(step.texture);
        key.add(step.tint);
        key.add(step.test, step.maskSet);
        key.add(step.box);
        const DrawItem& item = list.items[step.item];
        addVertices(item.firstIndex, item.indexCount);
    }
}

// Finishes a run in one of three ways: the texture is kept untouched, just its damaged area is
// drawn, or all of it is. The plan is emptied in each case, also for a null target.
void SoftwareRenderer::flush(Image* target) {
    PixelRect area = target ? PixelRect{0, 0, target->width(), target->height()} : PixelRect{};
    PixelRect damaged;
    const bool partly = target && keptAsDrawn(damaged);
    if (partly && damaged.empty()) {
        ++stats_.texturesKept;
    } else if (target) {
        // A draw that samples its own target may read any of its pixels.
        if (partly && std::none_of(ops_.begin(), ops_.end(), [](const Op& op) { return op.readsTarget; })) {
            area = damaged;
            ++stats_.texturesPartlyDrawn;
        }
        if (skipsCovered_) {
            // Must run before foldBlends(): skipping compacts ops_, which would shift the op
            // indices that folds store.
            skipCovered();
            foldBlends();
        }
        drawTarget(*target, area);
        rememberDrawn(area);
    }
    // Reached for kept textures too, so a copy made since the last drawing still gets its update.
    // The blur counter is compared before and after, as an update need not blur.
    if (target && runTexture_)
        for (const std::shared_ptr<BlurredCopy>& copy : runTexture_->blurredCopies()) {
            const int before = copy->blurs();
            stats_.pixelsWritten += copy->update(RenderQuality::current(), pool_.get());
            stats_.blurs += copy->blurs() - before;
        }
    folds_.clear();
    ops_.clear();
    views_.clear(); // their steps name this frame's textures
    passes_.clear();
}

// Fills the stencil for one set of masks, with their shapes added together. Just the pixels inside
// the clip are zeroed and marked, which lets bands on several threads share one stencil buffer,
// each in its own rows.
void SoftwareRenderer::rebuildStencil(const View& view, const std::vector<uint32_t>& masks,
                                      const RasterTarget& target) const {
    const int width = target.image->width();
    for (int y = target.clip.y0; y < target.clip.y1; ++y)
        std::fill_n(target.stencil->begin() + static_cast<ptrdiff_t>(y) * width + target.clip.x0,
                    target.clip.x1 - target.clip.x0, 0);
    for (uint32_t m : masks) {
        const MaskItem& mask = list_.masks[m];
        for (uint32_t i = mask.firstIndex; i + 2 < mask.firstIndex + mask.indexCount; i += 3) {
            RasterVertex v[3];
            for (int k = 0; k < 3; ++k) {
                const uint32_t vi = list_.indices[i + k];
                v[k] = {view.xs[vi], view.ys[vi], list_.vertices[vi].uv.x, list_.vertices[vi].uv.y};
            }
            Rasterizer::markStencil(target, v[0], v[1], v[2], mask.texture.get(), mask.alphaCutoff);
        }
    }
}

// Plans one camera: its clear, its vertices in target pixels, and its visible items as steps and
// ops. Nothing is drawn here. A viewport without pixels leaves no view behind.
void SoftwareRenderer::planView(const Camera& cam, const DrawList& list, const Image& target) {
    const int W = target.width(), H = target.height();
    if (W <= 0 || H <= 0) return;
    ++stats_.cameras;
    const Rect pr = cam.pixelRect();
    const PixelRect clip = viewportPixels(cam, W, H);
    if (clip.empty()) return;
    const bool clear = cam.clearFlags == CameraClearFlags::SolidColor;
    const auto viewIndex = static_cast<uint32_t>(views_.size());
    View& view = views_.emplace_back();
    view.clip = clip;
    view.clearColour = toRgba8(cam.backgroundColor);
    // Queued before the size check below, so a camera whose size is unusable still clears its
    // viewport.
    if (clear) ops_.push_back({Op::Kind::Clear, viewIndex, 0, clip});

    if (!(cam.orthographicSize > 0) || !std::isfinite(cam.orthographicSize)) {
        // The clear alone is part of the picture, so it enters the key even without steps.
        if (runKey_.known()) describeView(view, list, clear);
        const uint32_t id = cam.id().index;
        // Remembered by id, so the error appears once for a camera and not on each frame.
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
    // Pixels per world unit. A 1280x720 viewport with size 5 and aspect 16:9 gives 72 both ways,
    // so a point one unit above the camera lands on row 720 - (360 + 72) = 288.
    const float sx = pr.width / (2 * cam.orthographicSize * cam.aspect());
    const float sy = pr.height / (2 * cam.orthographicSize);
    const float cx = pr.x + pr.width * 0.5f, cy = pr.y + pr.height * 0.5f;
    view.xs.resize(list.vertices.size());
    view.ys.resize(list.vertices.size());
    // Projects the whole list, mask vertices included, so that items and masks can both look up xs
    // and ys by the list's vertex index.
    for (size_t i = 0; i < list.vertices.size(); ++i) {
        const Vec3 v = invRot * (list.vertices[i].position - camPos);
        view.xs[i] = cx + v.x * sx;
        view.ys[i] = static_cast<float>(H) - (cy + v.y * sy);
    }
    // Needs xs and ys for the boxes, and describeView() in turn needs the steps and mask sets made
    // here.
    planSteps(cam, list, target, view);
    if (runKey_.known()) describeView(view, list, clear);

    // A texture drawn onto its own image reads what earlier draws wrote.
    auto isTarget = [&](const Texture* texture) { return texture && &texture->image() == &target; };
    // Worked out once per mask set, since many steps can share one.
    std::vector<bool> setReads(view.maskSets.size(), false);
    for (size_t k = 0; k < view.maskSets.size(); ++k)
        for (uint32_t m : view.maskSets[k]) setReads[k] = setReads[k] || isTarget(list.masks[m].texture.get());
    for (uint32_t i = 0; i < view.steps.size(); ++i) {
        const Step& step = view.steps[i];
        Op op{Op::Kind::Item, viewIndex, i, step.box};
        // This flag holds back the shortcuts: earlier draws are not skipped on account of later
        // covers, folds do not reach across it, a damaged area is widened to the whole target, and
        // its run is drawn in one band.
        op.readsTarget = isTarget(step.texture) || (step.maskSet >= 0 && setReads[static_cast<size_t>(step.maskSet)]);
        ops_.push_back(op);
    }
}

// Turns a canvas pass into ops and takes ownership of it. A null pass adds nothing.
void SoftwareRenderer::addPass(std::unique_ptr<CanvasPass> pass, const Image& target) {
    if (!pass) return;
    const PixelRect whole{0, 0, target.width(), target.height()};
    const auto passIndex = static_cast<uint32_t>(passes_.size());
    if (runKey_.known()) {
        runKey_.startPart(whole);
        runKey_.add(passIndex, pass->draws().size());
    }
    for (uint32_t i = 0; i < pass->draws().size(); ++i) {
        const CanvasPass::Draw& draw = pass->draws()[i];
        if (draw.skipped) continue;
        // Boxes may stick out of the target, so they are cut to it. One with nothing left is
        // marked as skipped in the pass, before drawTarget() lets the pass prepare.
        const PixelRect box{std::max(draw.box.x0, 0), std::max(draw.box.y0, 0), std::min(draw.box.x1, whole.x1),
                            std::min(draw.box.y1, whole.y1)};
        if (box.empty()) {
            pass->skip(i);
            continue;
        }
        // The op keeps the draw's index within the pass, which stays valid although skipped draws
        // get no op.
        Op op{Op::Kind::Canvas, passIndex, i, box};
        op.banded = draw.banded;
        op.readsTarget = draw.readsTarget;
        ops_.push_back(op);
        if (runKey_.known()) {
            runKey_.startPart(box);
            runKey_.add(i);
            runKey_.add(box);
            runKey_.add(draw.opaque);
            runKey_.add(draw.banded, draw.readsTarget, draw.solid);
            runKey_.add(draw.colour);
            pass->describe(i, runKey_);
        }
    }
    passes_.push_back(std::move(pass));
}

// Picks the items this camera sees, orders them, and works out for each its mask set, colour,
// texture and pixel box.
void SoftwareRenderer::planSteps(const Camera& cam, const DrawList& list, const Image& target, View& view) {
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
        // The depth is measured from the object's position, not its vertices: an object whose
        // origin lies behind the camera is dropped whole, even if part of its shape reaches in
        // front.
        const float depth = Vec3::dot(item.position - camPos, forward);
        if (depth < 0) continue; // behind the camera
        order.push_back({i, depth});
    }
    // Sort position decides first, then the farther item is painted first, then the gathering
    // order. With distinct sequence numbers no two items tie, so std::sort gives the same order
    // each time.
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
                // Compared with the last set alone. Neighbours in the sorted order with the same
                // masks then share one index, which spares drawPlain() a new stencil between them.
                if (view.maskSets.empty() || covering != view.maskSets.back()) view.maskSets.push_back(covering);
                step.maskSet = static_cast<int>(view.maskSets.size()) - 1;
                // An item meant to show outside masks that no mask covers skips this branch and
                // keeps the default test, so it is drawn in full.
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
        step.box = pixelBox(list, item, view.xs, view.ys, view.clip);
        // Items outside the viewport end here; they are already counted in the statistics.
        if (!step.box.empty()) view.steps.push_back(step);
    }
}

// The pixels an op surely sets to opaque colours, before the texels are checked.
bool SoftwareRenderer::coverOf(const Op& op, PixelRect& rect) const {
    // A clear counts whatever its alpha, because it overwrites. An item has to have full tint
    // alpha and be an unmasked upright rectangle; whether its texture is opaque is left to
    // skipCovered().
    switch (op.kind) {
    case Op::Kind::Clear: rect = views_[op.owner].clip; return true;
    case Op::Kind::Item: {
        const View& view = views_[op.owner];
        const Step& step = view.steps[op.index];
        return step.tint.a == 255 && uprightRectangle(list_, step, view.xs, view.ys, view.clip, rect);
    }
    case Op::Kind::Canvas: rect = passes_[op.owner]->draws()[op.index].opaque; return !rect.empty();
    }
    return false;
}

// Walks the ops from last to first and drops those that a later opaque rectangle hides entirely.
// An op has to fit inside a single remembered rectangle; two that cover it just together do not
// hide it.
void SoftwareRenderer::skipCovered() {
    // The largest opaque rectangles drawn after the op at hand.
    struct Cover {
        PixelRect rect;
        long long area = 0;
    };
    std::array<Cover, kCovers> covers;
    size_t count = 0;
    std::vector<bool> hidden(ops_.size(), false);
    for (size_t i = ops_.size(); i-- > 0;) {
        const Op& op = ops_[i];
        if (std::any_of(covers.begin(), covers.begin() + static_cast<ptrdiff_t>(count),
                        [&](const Cover& c) { return contains(c.rect, op.box); })) {
            hidden[i] = true;
            if (op.kind != Op::Kind::Clear) ++stats_.covered;
            // Tells the pass as well, before drawTarget() has it prepare its draws.
            if (op.kind == Op::Kind::Canvas) passes_[op.owner]->skip(op.index);
            continue;
        }
        // What it reads must stay as drawn.
        if (op.readsTarget) {
            // Forgets the rectangles drawn later than this op, since the draws before it are read
            // here even where they end up covered. A reading op that is itself hidden is dropped
            // above and does not get this far.
            count = 0;
            continue;
        }
        PixelRect rect;
        if (!coverOf(op, rect)) continue;
        const Cover cover{rect, static_cast<long long>(rect.x1 - rect.x0) * (rect.y1 - rect.y0)};
        // Fills the free places first, then replaces the smallest one held, provided the new
        // rectangle is larger.
        Cover* slot = count < covers.size() ? &covers[count]
                                            : &*std::min_element(covers.begin(), covers.end(), [](const Cover& a, const Cover& b) {
                                                  return a.area < b.area;
                                              });
        if (count == covers.size() && slot->area >= cover.area) continue;
        // The texels are checked last, for the few that would be kept.
        if (op.kind == Op::Kind::Item) {
            const Texture* texture = views_[op.owner].steps[op.index].texture;
            if (texture && !texture->image().empty() && !CanvasPass::opaqueTexels(texture->image())) continue;
        }
        *slot = cover;
        if (count < covers.size()) ++count;
    }
    // Closes the gaps while keeping the painting order; op indices change here.
    size_t kept = 0;
    for (size_t i = 0; i < ops_.size(); ++i)
        if (!hidden[i]) ops_[kept++] = ops_[i];
    ops_.resize(kept);
}

// Tells whether an op gives all pixels of its box one colour, and if so whether it replaces or
// blends. The colour is meaningful just when the result is not Solid::No.
SoftwareRenderer::Solid SoftwareRenderer::solidOf(const Op& op, Rgba8& colour) const {
    switch (op.kind) {
    case Op::Kind::Clear: colour = views_[op.owner].clearColour; return Solid::Replaces;
    case Op::Kind::Item: {
        const View& view = views_[op.owner];
        const Step& step = view.steps[op.index];
        PixelRect rect;
        // The sure pixels must equal the whole box. A left side at 10.7 gives a box from column 10
        // but sure pixels from 11, so such a rectangle is not solid.
        if (step.texture || !uprightRectangle(list_, step, view.xs, view.ys, view.clip, rect) || !(rect == op.box))
            return Solid::No;
        colour = step.tint;
        break;
    }
    case Op::Kind::Canvas: {
        const CanvasPass::Draw& draw = passes_[op.owner]->draws()[op.index];
        if (!draw.solid || !(draw.box == op.box)) return Solid::No;
        colour = draw.colour;
        break;
    }
    }
    return colour.a == 255 ? Solid::Replaces : Solid::Blends;
}

// Merges a translucent fill into the solid fill beneath it, so the shared pixels are written once
// with the blended colour. Bases replace and tops blend, so no op can be both.
void SoftwareRenderer::foldBlends() {
    // A base takes one top: the largest go first.
    std::vector<size_t> tops;
    Rgba8 colour;
    for (size_t i = 0; i < ops_.size(); ++i)
        if (solidOf(ops_[i], colour) == Solid::Blends) tops.push_back(i);
    std::stable_sort(tops.begin(), tops.end(), [&](size_t a, size_t b) { return areaOf(ops_[a].box) > areaOf(ops_[b].box); });
    std::vector<PixelRect> between, clean, dirty;
    for (const size_t top : tops) {
        Rgba8 topColour, baseColour;
        solidOf(ops_[top], topColour);
        // The last draw before it that set all its pixels to one colour.
        size_t base = top;
        // Searches downwards from the op just below the top and gives up at one that reads the
        // target, because it must see the base's own colour.
        while (base-- > 0) {
            const Op& op = ops_[base];
            if (op.readsTarget) break;
            if (op.fold < 0 && contains(op.box, ops_[top].box) && solidOf(op, baseColour) == Solid::Replaces) break;
        }
        // When the search runs out, base wraps around to the largest size_t, which the first test
        // catches before it is used as an index.
        if (base >= top || ops_[base].readsTarget || ops_[base].fold >= 0) continue;
        between.clear();
        for (size_t i = base + 1; i < top; ++i) between.push_back(ops_[i].box);
        split(ops_[top].box, between, clean, dirty);
        long long cleanArea = 0;
        for (const PixelRect& r : clean) cleanArea += areaOf(r);
        // For a top of 100x100 pixels, at least 2500 must lie clear of the draws in between,
        // otherwise the splitting is not worth it.
        if (cleanArea * kFoldShare < areaOf(ops_[top].box)) continue;
        const int fold = static_cast<int>(folds_.size());
        // Takes its own copy of between, which the next round clears and fills again.
        folds_.push_back({static_cast<uint32_t>(base), static_cast<uint32_t>(top), blendedOver(topColour, baseColour),
                          between});
        ops_[base].fold = ops_[top].fold = fold;
    }
}

// Called once for the base and once for the top of a fold. Both split the same area by the same
// boxes and so agree on the pieces: the base writes the blended colour into the clean ones, and
// the top later draws just the dirty ones.
void SoftwareRenderer::drawFolded(const Op& op, Image& target, const PixelRect& area, BandStencil& stencil) {
    const Fold& fold = folds_[static_cast<size_t>(op.fold)];
    const Op& top = ops_[fold.top];
    const PixelRect under = meet(top.box, area);
    std::vector<PixelRect> clean, dirty;
    split(under, fold.between, clean, dirty);
    // Compares addresses, so op has to be a reference into ops_ and not a copy.
    if (&op == &top) {
        for (const PixelRect& r : dirty) drawPlain(op, target, r, stencil);
        return;
    }
    // The base: the folded colour where nothing between them draws, its own elsewhere.
    const PixelRect own = meet(op.box, area);
    if (under.empty()) {
        drawPlain(op, target, own, stencil);
        return;
    }
    // The base's own colour goes around the top's box in four strips: above and below at full
    // width, then left and right between them. Strips without pixels are ignored by drawPlain().
    drawPlain(op, target, {own.x0, own.y0, own.x1, under.y0}, stencil);
    drawPlain(op, target, {own.x0, under.y1, own.x1, own.y1}, stencil);
    drawPlain(op, target, {own.x0, under.y0, under.x0, under.y1}, stencil);
    drawPlain(op, target, {under.x1, under.y0, own.x1, under.y1}, stencil);
    // Here something draws between base and top, so the base keeps its own colour and the top
    // blends in its turn.
    for (const PixelRect& r : dirty) drawPlain(op, target, r, stencil);
    for (const PixelRect& r : clean) Rasterizer::clear({&target, nullptr, r}, fold.colour);
}

void SoftwareRenderer::drawTarget(Image& target, const PixelRect& area) {
    const int W = target.width(), H = target.height();
    if (W <= 0 || H <= 0 || ops_.empty()) return;
    // Old contents may remain, since rebuildStencil() zeroes the pixels it needs before they are
    // tested.
    stencil_.resize(static_cast<size_t>(W) * H);
    // All passes prepare on the calling thread before any band starts to draw.
    for (const auto& pass : passes_) stats_.pixelsWritten += PixelCounter::during([&] { pass->prepare(); });
    // Runs of ops that band go to the threads; the others are drawn whole between them.
    for (size_t i = 0; i < ops_.size();) {
        size_t end = i + 1;
        // With ops banded, banded, unbanded, banded, the runs are the first two together, then the
        // third, then the fourth, which keeps the painting order.
        if (ops_[i].banded)
            while (end < ops_.size() && ops_[end].banded) ++end;
        drawOps(i, end, target, area);
        i = end;
    }
}

void SoftwareRenderer::drawOps(size_t first, size_t end, Image& target, const PixelRect& area) {
    const int H = target.height();
    if (!ops_[first].banded) {
        BandStencil stencil;
        stats_.pixelsWritten += PixelCounter::during([&] { drawOp(ops_[first], target, area, stencil); });
        return;
    }
    // The rows that the run touches, cut to the area to draw; rows outside are not handed to any
    // band.
    int y0 = H, y1 = 0;
    long long pixels = 0;
    bool readsTarget = false;
    for (size_t i = first; i < end; ++i) {
        const PixelRect& box = ops_[i].box;
        y0 = std::min(y0, box.y0);
        y1 = std::max(y1, box.y1);
        pixels += static_cast<long long>(box.x1 - box.x0) * (box.y1 - box.y0);
        readsTarget = readsTarget || ops_[i].readsTarget;
    }
    y0 = std::max(y0, area.y0);
    y1 = std::min(y1, area.y1);
    if (y1 <= y0) return;
    auto drawRows = [&](int rowBegin, int rowEnd) {
        // Each band tracks its own stencil state, as it fills just its own rows of the shared
        // buffer. It goes through the ops in order, so the result does not depend on which band
        // finishes first.
        BandStencil stencil;
        const PixelRect rows{area.x0, rowBegin, area.x1, rowEnd};
        for (size_t i = first; i < end; ++i) drawOp(ops_[i], target, rows, stencil);
    };
    // A few pixels are drawn on the caller; a run that reads the target, in one band.
    const int threads = readsTarget || pixels < kBandedPixels ? 1 : static_cast<int>(pool_->threads());
    const int rows = y1 - y0;
    // With 4 threads, 720 rows give (720 + 15) / 16 = 45 rows per band and 16 bands. For 100 rows
    // the quotient is 7, raised to 16, which gives 7 bands with 4 rows in the last.
    const int bandRows = threads == 1 ? rows : std::max(kMinBandRows, (rows + threads * kBandsPerThread - 1) / (threads * kBandsPerThread));
    const int bands = (rows + bandRows - 1) / bandRows;
    if (bands <= 1) {
        stats_.pixelsWritten += PixelCounter::during([&] { drawRows(y0, y1); });
        return;
    }
    // Atomic because bands on several threads add to it; stats_ itself is updated after run(), on
    // the caller.
    std::atomic<int64_t> written{0};
    pool_->run(bands, [&](int band) {
        const int rowBegin = y0 + band * bandRows;
        written += PixelCounter::during([&] { drawRows(rowBegin, std::min(y1, rowBegin + bandRows)); });
    });
    stats_.pixelsWritten += written.load();
}

void SoftwareRenderer::drawOp(const Op& op, Image& target, const PixelRect& area, BandStencil& stencil) {
    // A quick test on rows alone, which rules out most bands for a small op; columns are checked
    // in drawPlain().
    if (op.box.y1 <= area.y0 || op.box.y0 >= area.y1) return;
    if (op.fold >= 0) drawFolded(op, target, area, stencil);
    else drawPlain(op, target, area, stencil);
}

// Draws the part of one op that lies in the area, without regard to folds. Canvas draws go to
// their pass; clears and items go to the rasterizer, clipped to the camera's viewport as well.
void SoftwareRenderer::drawPlain(const Op& op, Image& target, const PixelRect& area, BandStencil& stencil) {
    if (meet(op.box, area).empty()) return;
    if (op.kind == Op::Kind::Canvas) {
        passes_[op.owner]->draw(op.index, area);
        return;
    }
    const View& view = views_[op.owner];
    const PixelRect clip = meet(view.clip, area);
    if (clip.empty()) return;
    const RasterTarget band{&target, &stencil_, clip};
    if (op.kind == Op::Kind::Clear) {
        Rasterizer::clear(band, view.clearColour);
        return;
    }
    const Step& step = view.steps[op.index];
    // Consecutive steps with the same view and mask set reuse the band's stencil. This relies on
    // the area being the full band each time: a masked step is not solid, so it is not folded and
    // does not arrive here in pieces.
    if (step.test != StencilTest::None && (stencil.view != static_cast<int>(op.owner) || stencil.maskSet != step.maskSet)) {
        rebuildStencil(view, view.maskSets[static_cast<size_t>(step.maskSet)], band);
        stencil = {static_cast<int>(op.owner), step.maskSet};
    }
    const DrawItem& item = list_.items[step.item];
    // Going on while i + 2 is in range leaves out an incomplete last triangle.
    for (uint32_t i = item.firstIndex; i + 2 < item.firstIndex + item.indexCount; i += 3) {
        RasterVertex v[3];
        for (int k = 0; k < 3; ++k) {
            const uint32_t vi = list_.indices[i + k];
            v[k] = {view.xs[vi], view.ys[vi], list_.vertices[vi].uv.x, list_.vertices[vi].uv.y};
        }
        Rasterizer::fillTriangle(band, v[0], v[1], v[2], step.texture, step.tint, step.test);
    }
}

} // namespace engine
