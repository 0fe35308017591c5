#pragma once
// Maps the pointer from the screen onto the book page turned up. The ray
// from mainCamera through the pointer is cast against the mesh colliders:
// a hit on the page mesh (named "Slika") puts the page raycaster at the
// hit's texture coordinate times the page size (2256 x 1125) and clears its
// useDefault; a hit on anything else sets useDefault; no hit changes
// nothing. It maps every frame and again for each UI ray cast, through the
// raycaster it installs in the event system while it is enabled: screen
// canvases are hit first, then the page, then the screen objects listed as
// lying behind the pages (full-screen input catchers) and everything the
// screen has under them (a catcher keeps the room's HUD from the presses
// of the menu over it); a page hit in front hands the event the page
// position.

#include "game/ui/book/BookStatics.h"
#include "game/ui/book/BookInterfaceController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class UiRaycaster;
} // namespace engine

namespace game {

class CustomRaycaster;

class WorldToUIRaycastMapper : public engine::Behaviour {
public:
    static constexpr float kPageWidth = 2256;
    static constexpr float kPageHeight = 1125;
    static constexpr const char* kPageMeshName = "Slika";

    static inline engine::Handle<WorldToUIRaycastMapper>& instance = bookStatics.worldToUIRaycastMapper;

    std::vector<engine::Handle<CustomRaycaster>> raycasters; // by page: 0 main, 1 shop, 2 levels, 3 settings
    engine::Handle<CustomRaycaster> raycaster;               // the page turned up
    engine::Handle<engine::Camera> mainCamera;
    std::vector<engine::Handle<engine::GameObject>> screenObjectsBehindPages;

    bool IsBehindPages(const engine::GameObject& object) const;

    // Selects the raycaster of a page; false (and a log line) for a page
    // that is not one of the book's four, leaving `raycaster` as it was.
    bool MovedToPage(BookInterfaceController::PageId pageId);
    // One mapping step for a pointer at `screen` (pixels, y up).
    void MapPointer(engine::Vec2 screen);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    std::shared_ptr<engine::UiRaycaster> installed_;
};

} // namespace game
