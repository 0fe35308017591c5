#pragma once
// An orthographic camera. It looks along +z from its position (turned by its
// rotation); what it shows is 2 * orthographicSize world units high and
// aspect() times that wide, mapped onto its viewport rect of the screen or of
// its target texture. Objects are seen when they lie at or beyond the
// camera's z and their layer's bit is set in cullingMask.
//
// Coordinates: screen points are pixels of the target with the origin at the
// lower-left corner and y up; viewport points are 0..1 across the camera's
// rect. In both, z is the distance in front of the camera along its forward
// axis. Cameras render in depth order, lower first; cameras with a target
// texture render before those that draw to the screen.

#include "engine/core/Behaviour.h"
#include "engine/math/Ray.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class World;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::CameraClearFlags, SolidColor, Depth, Nothing);

namespace engine {

class Camera : public Behaviour {
public:
    float orthographicSize = 5;        // half the view height in world units
    float depth = 0;
    uint32_t cullingMask = 0xFFFFFFFFu;
    Color backgroundColor{0.12f, 0.12f, 0.14f, 1};
    // SolidColor fills the viewport with backgroundColor first; Depth and
    // Nothing draw over what is there (a 2D renderer keeps no depth buffer).
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Rect rect{0, 0, 1, 1};             // viewport, fractions of the target
    std::shared_ptr<RenderTexture> targetTexture;

    // Width over height of the camera's pixel rect (1 when it is empty).
    float aspect() const;
    // The viewport in target pixels, clamped to the target, y up.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Size in pixels of what the camera draws into.
    int targetWidth() const;
    int targetHeight() const;
    bool seesLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }

    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // The ray from the screen point on the camera's plane (depth 0) along
    // the camera's forward direction.
    Ray screenPointToRay(Vec3 screen) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;
    // Distance of a world point in front of the camera along its forward axis.
    float depthOf(Vec3 world) const;

    // The enabled camera on an object tagged "MainCamera", else the first
    // enabled camera; null when none is enabled.
    static Camera* main();
    // Enabled cameras (of one world, or of all), in the order they were enabled.
    static std::vector<Camera*> allCameras(const World* world = nullptr);

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
