#pragma once
// The root of a UI tree. Overlay canvases draw over every camera; camera
// canvases draw with their camera (after the camera's own objects) and map
// their rect onto the plane planeDistance in front of it. Canvases draw and
// take pointer hits in sortingOrder (higher is in front); inside a canvas
// later siblings are in front of earlier ones. A CanvasScaler on the same
// object sets the scale factor; without one it is 1. A camera canvas whose
// worldCamera renders into a texture lays out on that texture's pixels,
// draws into it, and takes no screen pointer hits (a raycaster that maps
// the screen onto the texture hits it through GraphicRaycaster::raycastCanvas).

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Rect.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

class Camera;
class RenderTexture;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::CanvasRenderMode, ScreenSpaceOverlay, ScreenSpaceCamera);

namespace engine {

class Canvas : public Behaviour {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera; // camera canvases; none: the main camera
    float planeDistance = 10;
    int sortingOrder = 0;

    float scaleFactor() const;
    // The rect the canvas covers in pixels: the whole screen, or its
    // camera's target texture.
    Rect pixelRect() const;
    // The texture of worldCamera when it renders into one; else null.
    const RenderTexture* targetTexture() const;
    Camera* camera() const; // worldCamera, or the main camera; null for overlays

    // Runs every pending layout (groups, size fitters) of the current
    // world's canvases now, so rects read right after a change are current.
    static void forceUpdateCanvases();
};

} // namespace engine
