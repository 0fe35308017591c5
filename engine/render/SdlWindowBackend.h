#pragma once
// A desktop window through SDL2. Frames are drawn by the SoftwareRenderer
// and uploaded to a streaming texture each frame. Nothing happens until
// open(): constructing one needs no display. The window's drawable size
// becomes the Screen size (checked every frame, so resizes follow). While
// open it is the WindowMode's window: desktop fullscreen and back to the
// size it last had as a window. It presents in step with the display while
// the running loop's vSyncCount() is above 0. While open it also shows the
// WindowCursor: the arrow, the hover picture as a colour cursor, or the
// system hand. It does not consume events; the input layer reads them.

#include "engine/render/CursorPicture.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SoftwareRenderer.h"

#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace engine {

struct SdlLibrary;

class SdlWindowBackend : public RenderBackend {
public:
    SdlWindowBackend() = default;
    ~SdlWindowBackend() override;

    // Opens a window (of the Screen's size when width or height is 0), in
    // desktop fullscreen when asked; that size is then the windowed one.
    // Tries an accelerated renderer, then a software one. False and logged
    // when SDL cannot open either.
    bool open(const std::string& title, int width = 0, int height = 0, bool resizable = true, bool fullscreen = false);
    void close();
    bool isOpen() const { return window_ != nullptr; }
    bool accelerated() const { return accelerated_; }

    bool fullscreen() const;
    // Desktop fullscreen, or windowed at the last windowed size. True when the
    // window is then in that mode; false (logged) when SDL refuses or no
    // window is open.
    bool setFullscreen(bool fullscreen);

    // Draws and presents; only draws into the framebuffer while closed.
    void renderFrame(World& world) override;
    const Image& frame() const override { return software_.frame(); }
    SoftwareRenderer& software() { return software_; }
    // What the window shows now; the arrow when closed or when SDL refused
    // the cursor asked for (logged).
    CursorPicture::Kind cursorShown() const { return cursorShown_; }

private:
    void syncScreenSize();
    void applyVSync();
    void restoreWindowedSize(); // centred on its display
    void showCursor(const WindowCursor::State& state);
    void freeCursor();

    SoftwareRenderer software_;
    const SdlLibrary* sdl_ = nullptr; // set by open()
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
    bool accelerated_ = false;
    bool vsync_ = false; // whether presents now wait for the display
    SDL_Cursor* cursor_ = nullptr; // the one made for the hover state, freed on change
    CursorPicture::Kind cursorShown_ = CursorPicture::Kind::Arrow;
};

} // namespace engine
