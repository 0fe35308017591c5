#pragma once
// Something that draws the world's cameras into a frame and shows it: the
// headless software target or a window. attach() makes it draw at the Render
// phase of every frame of a FrameLoop. Captures read the last frame drawn.

#include "engine/render/Image.h"

#include <filesystem>
#include <memory>

namespace engine {

class FrameLoop;
class World;

class RenderBackend {
public:
    RenderBackend() = default;
    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Draws every enabled camera of the world and presents the result.
    virtual void renderFrame(World& world) = 0;
    // The last frame drawn: screen-sized, rows from the top.
    virtual const Image& frame() const = 0;

    Image captureFrame() const { return frame(); }
    // Writes the last frame as a PNG file (atomically); false and logged on failure.
    bool writePng(const std::filesystem::path& file) const;

    // Draws at the loop's Render phase from now on (detaching from any other
    // loop). Destroy or detach the backend before its loop goes.
    void attach(FrameLoop& loop);
    void detach();
    bool attached() const { return loop_ != nullptr; }

private:
    FrameLoop* loop_ = nullptr;
    int hookId_ = 0;
    // The hook holds a weak reference, so a hook left behind does nothing.
    std::shared_ptr<RenderBackend*> self_;
};

} // namespace engine
