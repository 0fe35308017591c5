#include "engine/render/SoftwareRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasPaintHook.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The target pixels under a camera's viewport, rows from the top.
PixelRect viewportPixels(const Camera& cam, int W, int H) {
    const Rect pr = cam.pixelRect();
    PixelRect clip{static_cast<int>(std::lround(pr.x)), H - static_cast<int>(std::lround(pr.yMax())),
                   static_cast<int>(std::lround(pr.xMax())), H - static_cast<int>(std::lround(pr.y))};
    return {std::clamp(clip.x0, 0, W), std::clamp(clip.y0, 0, H), std::clamp(clip.x1, 0, W), std::clamp(clip.y1, 0, H)};
}

} // namespace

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
    if (!clearedWhole || framebuffer_.width() != W || framebuffer_.height() != H)
        framebuffer_.reset(W, H, Rgba8{0, 0, 0, 255});
    for (Camera* cam : cameras) {
        Image& target = cam->targetTexture ? cam->targetTexture->texture()->image() : framebuffer_;
        renderCamera(*cam, list_, target);
        if (!cam->targetTexture) CanvasPaintHook::paintAfterCamera(world, *cam, target);
    }
    CanvasPaintHook::paintOverlays(world, framebuffer_);
}

void SoftwareRenderer::rebuildStencil(const DrawList& list, const std::vector<uint32_t>& masks, const RasterTarget& target) {
    const int width = target.image->width();
    for (int y = target.clip.y0; y < target.clip.y1; ++y)
        std::fill_n(stencil_.begin() + static_cast<ptrdiff_t>(y) * width + target.clip.x0, target.clip.x1 - target.clip.x0, 0);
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
    RasterTarget rt{&target, &stencil_, clip};
    if (cam.clearFlags == CameraClearFlags::SolidColor) Rasterizer::clear(rt, toRgba8(cam.backgroundColor));

    if (!(cam.orthographicSize > 0) || !std::isfinite(cam.orthographicSize)) {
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

    struct Visible {
        uint32_t item;
        float depth;
    };
    std::vector<Visible> order;
    order.reserve(list.items.size());
    const Vec3 forward = t.forward();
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

    std::vector<uint32_t> stencilMasks, covering;
    bool stencilBuilt = false;
    for (const Visible& vis : order) {
        const DrawItem& item = list.items[vis.item];
        StencilTest test = StencilTest::None;
        if (item.mask != MaskInteraction::None) {
            covering.clear();
            for (uint32_t m : masks)
                if (list.masks[m].covers(item.sort)) covering.push_back(m);
            const bool inside = item.mask == MaskInteraction::VisibleInsideMask;
            if (covering.empty()) {
                if (inside) continue; // no mask: nothing is inside
            } else {
                if (!stencilBuilt || covering != stencilMasks) {
                    rebuildStencil(list, covering, rt);
                    stencilMasks = covering;
                    stencilBuilt = true;
                }
                test = inside ? StencilTest::Inside : StencilTest::Outside;
            }
        }
        const Rgba8 tint = toRgba8(item.tint);
        if (tint.a == 0) continue;
        ++stats_.items;
        for (uint32_t i = item.firstIndex; i + 2 < item.firstIndex + item.indexCount; i += 3) {
            RasterVertex v[3];
            for (int k = 0; k < 3; ++k) {
                const uint32_t vi = list.indices[i + k];
                v[k] = {xs_[vi], ys_[vi], list.vertices[vi].uv.x, list.vertices[vi].uv.y};
            }
            Rasterizer::fillTriangle(rt, v[0], v[1], v[2], item.texture.get(), tint, test);
            ++stats_.triangles;
        }
    }
}

} // namespace engine
