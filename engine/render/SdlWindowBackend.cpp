/*
 * Shows the software renderer's frames in an SDL window. open() acquires the SDL video subsystem,
 * the window and an SDL renderer, and hooks this object into WindowMode and WindowCursor; close()
 * undoes all of it in reverse dependency order. Each renderFrame() first brings Screen up to date
 * with the window, then lets the software renderer draw at that size, then uploads the image and
 * presents it. SDL is called through the function table sdl_, which is set by open(), so code that
 * may run on a closed window tests window_ before using it.
 */
#include "engine/render/SdlWindowBackend.h"

#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/WindowMode.h"

#include "engine/sdl/SdlLibrary.h"

namespace engine {

SdlWindowBackend::~SdlWindowBackend() {
    detach();
    close();
}

bool SdlWindowBackend::open(const std::string& title, int width, int height, bool resizable, bool fullscreen) {
    // A second call on an open window changes nothing, whatever its arguments.
    if (window_) return true;
    sdl_ = SdlLibrary::get();
    if (!sdl_) return false;
    if (sdl_->SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error("Render", std::string("SDL video could not start: ") + sdl_->SDL_GetError());
        return false;
    }
    if (width <= 0 || height <= 0) {
        width = Screen::width();
        height = Screen::height();
    }
    // Remembered even when opening in fullscreen, so that leaving fullscreen later has a size to
    // return to.
    windowedWidth_ = width;
    windowedHeight_ = height;
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (resizable ? SDL_WINDOW_RESIZABLE : 0);
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made as large as the display, which it then covers with or without a window manager.
        SDL_Rect display{};
        if (sdl_->SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0 && display.h > 0) place = display;
    }
    window_ = sdl_->SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!window_) {
        Log::error("Render", std::string("window could not open: ") + sdl_->SDL_GetError());
        // close() gives the subsystem back just when there was a window, so this path has to
        // balance the SDL_InitSubSystem call itself.
        sdl_->SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    renderer_ = sdl_->SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    accelerated_ = renderer_ != nullptr;
    // The accelerated renderer was asked for with vsync and the software one without, so this flag
    // starts out matching the request; applyVSync() then compares the loop's wish with it.
    vsync_ = accelerated_;
    if (!renderer_) {
        Log::warning("Render", std::string("no accelerated renderer (") + sdl_->SDL_GetError() + "); using software");
        renderer_ = sdl_->SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::error("Render", std::string("no SDL renderer: ") + sdl_->SDL_GetError());
        // Also destroys the window that did open and releases the video subsystem.
        close();
        return false;
    }
    float ddpi = 0;
    if (sdl_->SDL_GetDisplayDPI(sdl_->SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        Screen::setDpi(ddpi);
    syncScreenSize();
    // The callbacks capture this, so they must be uninstalled before the window goes; close() does
    // that first.
    WindowMode::install(this, [this] { return this->fullscreen(); }, [this](bool on) { return setFullscreen(on); });
    WindowCursor::install(this, [this](const WindowCursor::State& state) { showCursor(state); });
    return true;
}

// May be called repeatedly or without open(): the handles are null then and sdl_ is not touched.
// The texture goes before the renderer that made it, the renderer before its window, and the
// subsystem last.
void SdlWindowBackend::close() {
    WindowMode::uninstall(this);
    WindowCursor::uninstall(this);
    if (window_) {
        // The default cursor is put in place first, so the cursor being freed is no longer the one
        // on show.
        sdl_->SDL_SetCursor(sdl_->SDL_GetDefaultCursor());
        freeCursor();
    }
    if (texture_) sdl_->SDL_DestroyTexture(texture_);
    if (renderer_) sdl_->SDL_DestroyRenderer(renderer_);
    const bool hadWindow = window_ != nullptr;
    if (window_) sdl_->SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    textureWidth_ = textureHeight_ = 0;
    if (hadWindow) sdl_->SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowBackend::freeCursor() {
    if (cursor_) sdl_->SDL_FreeCursor(cursor_);
    cursor_ = nullptr;
    cursorShown_ = CursorPicture::Kind::Arrow;
}

// Falls back in steps: a picture that cannot be made becomes the hand, and a hand that cannot be
// made becomes the arrow. picture.kind is lowered along the way, so cursorShown_ records the
// result and not the wish.
void SdlWindowBackend::showCursor(const WindowCursor::State& state) {
    std::shared_ptr<const SpriteImage> sprite = state.hover ? SpriteSource::resolve(state.image) : nullptr;
    CursorPicture picture = CursorPicture::choose(state, sprite.get());
    SDL_Cursor* made = nullptr;
    if (picture.kind == CursorPicture::Kind::Picture) {
        // The surface borrows the pixels of picture without copying them, so picture must outlive
        // it. The pitch is in bytes, four per pixel: a picture 32 wide has rows of 128.
        SDL_Surface* surface = sdl_->SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.pixels.width(),
                                                                  picture.pixels.height(), 32, picture.pixels.width() * 4,
                                                                  SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            made = sdl_->SDL_CreateColorCursor(surface, picture.hotX, picture.hotY);
            sdl_->SDL_FreeSurface(surface);
        }
        if (!made) {
            Log::warning("Render", std::string("no colour cursor (") + sdl_->SDL_GetError() + "); using the hand");
            picture.kind = CursorPicture::Kind::Hand;
        }
    }
    if (picture.kind == CursorPicture::Kind::Hand) {
        made = sdl_->SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        if (!made) {
            Log::warning("Render", std::string("no hand cursor: ") + sdl_->SDL_GetError());
            picture.kind = CursorPicture::Kind::Arrow;
        }
    }
    // The new cursor is set before the old one is freed. freeCursor() also resets cursor_ and
    // cursorShown_, so both are assigned after it.
    sdl_->SDL_SetCursor(made ? made : sdl_->SDL_GetDefaultCursor());
    freeCursor();
    cursor_ = made;
    cursorShown_ = picture.kind;
}

bool SdlWindowBackend::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test is true
    // for desktop fullscreen as well.
    return window_ && (sdl_->SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool SdlWindowBackend::setFullscreen(bool on) {
    if (!window_) return false;
    // Leaving early also protects the remembered windowed size, which a repeated switch to
    // fullscreen would overwrite with the display's size.
    if (on == fullscreen()) return true;
    if (on) {
        sdl_->SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        // A window manager makes a fullscreen window cover its display; without
        // one (a bare X server) the window keeps its place unless it is first
        // given the display's.
        SDL_Rect display{};
        if (sdl_->SDL_GetDisplayBounds(sdl_->SDL_GetWindowDisplayIndex(window_), &display) == 0 && display.w > 0 && display.h > 0) {
            sdl_->SDL_SetWindowPosition(window_, display.x, display.y);
            sdl_->SDL_SetWindowSize(window_, display.w, display.h);
        }
    }
    const bool switched = sdl_->SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
    if (!switched)
        Log::error("Render", std::string(on ? "the window could not go fullscreen: " : "the window could not leave fullscreen: ") +
                                 sdl_->SDL_GetError());
    // Windowed again (or still): without a window manager nothing gives the
    // window its old size back.
    if (!fullscreen()) restoreWindowedSize();
    // Done after success and failure alike, since the window may have been moved and resized
    // either way.
    syncScreenSize();
    return switched && fullscreen() == on;
}

void SdlWindowBackend::restoreWindowedSize() {
    if (windowedWidth_ <= 0 || windowedHeight_ <= 0) return;
    sdl_->SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    sdl_->SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlWindowBackend::syncScreenSize() {
    int w = 0, h = 0;
    // The renderer's output size is in pixels while the window's may be in larger units: on a
    // display with scale 2, a 1280x720 window can have 2560x1440 pixels. Screen::setSize() is
    // called just on a change, because it resets the safe area and the orientation, which would
    // otherwise be lost each frame.
    if (sdl_->SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) sdl_->SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::setSize(w, h);
}

// The loop's sync count: 0 presents at once, above 0 with the display.
void SdlWindowBackend::applyVSync() {
    const FrameLoop* loop = FrameLoop::current();
    // Without a running loop, presenting waits for the display.
    const bool wanted = !loop || loop->vSyncCount() > 0;
    if (wanted == vsync_) return;
    // Stored before the switch is tried, so a refusal is logged once per change of the wish and
    // not on each frame.
    vsync_ = wanted;
    if (sdl_->SDL_RenderSetVSync(renderer_, wanted ? 1 : 0) != 0)
        Log::warning("Render", std::string("vertical sync could not be switched: ") + sdl_->SDL_GetError());
}

void SdlWindowBackend::renderFrame(World& world) {
    if (window_) {
        sdl_->SDL_PumpEvents(); // keeps the window's size current; events stay queued
        syncScreenSize();
    }
    software_.renderFrame(world);
    if (!window_) return;

    const Image& image = software_.frame();
    // The streaming texture has a fixed size, so it is remade when the frame's size changes. After
    // a failed attempt texture_ is null, and the next frame tries again.
    if (!texture_ || textureWidth_ != image.width() || textureHeight_ != image.height()) {
        if (texture_) sdl_->SDL_DestroyTexture(texture_);
        texture_ = sdl_->SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, image.width(),
                                     image.height());
        textureWidth_ = image.width();
        textureHeight_ = image.height();
        if (!texture_) {
            Log::error("Render", std::string("frame texture could not be made: ") + sdl_->SDL_GetError());
            return;
        }
        // The frame replaces what is in the window; its alpha must not blend it with the cleared
        // background.
        sdl_->SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    applyVSync();
    sdl_->SDL_UpdateTexture(texture_, nullptr, image.data(), image.width() * 4);
    sdl_->SDL_RenderClear(renderer_);
    sdl_->SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    sdl_->SDL_RenderPresent(renderer_);
}

} // namespace engine
