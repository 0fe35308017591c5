/*
 * Hooks a backend into a frame loop's Render phase and saves its last frame as PNG. The hook
 * reaches the backend through a weak reference to a shared cell holding its address, so dropping
 * that cell disarms it.
 */
#include "engine/render/RenderBackend.h"

#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/render/PngIO.h"

namespace engine {

RenderBackend::~RenderBackend() { detach(); }

bool RenderBackend::writePng(const std::filesystem::path& file) const {
    std::string error;
    if (PngIO::write(file, frame(), &error)) return true;
    Log::error("Render", "screenshot not written: " + error);
    return false;
}

void RenderBackend::attach(FrameLoop& loop) {
    detach();
    loop_ = &loop;
    self_ = std::make_shared<RenderBackend*>(this);
    // Capturing self_ itself would keep the cell alive after detach.
    std::weak_ptr<RenderBackend*> weak = self_;
    FrameLoop* at = &loop;
    hookId_ = loop.addHook(FramePhase::Render, [weak, at] {
        if (auto self = weak.lock()) (*self)->renderFrame(at->world());
    });
}

void RenderBackend::detach() {
    self_.reset();
    // A loop that is no longer current may be gone; its hook is inert anyway.
    if (loop_ && FrameLoop::current() == loop_) loop_->removeHook(hookId_);
    // Clearing this makes a repeated detach harmless.
    loop_ = nullptr;
    hookId_ = 0;
}

} // namespace engine
