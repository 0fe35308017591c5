/*
 * Sends pointer input to the book's current page. While enabled, the mapper has the event system
 * use a BookPageRaycaster, which merges the screen canvases' hits with the page's. MapPointer
 * stores the pointer's place on the raycaster that MovedToPage chose, and it has to run before
 * that raycaster is asked for hits.
 */
#include "game/ui/book/WorldToUIRaycastMapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics3D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/room/input/InputManager.h"
#include "game/ui/book/CustomRaycaster.h"

namespace game {

namespace {

// Screen canvases first (they lie over the book), then the page.
class BookPageRaycaster : public engine::UiRaycaster {
public:
    explicit BookPageRaycaster(engine::Handle<WorldToUIRaycastMapper> mapper) : mapper_(mapper) {}

    std::vector<engine::UiRaycastResult> raycast(engine::World& world, engine::PointerEventData& data) override {
        std::vector<engine::UiRaycastResult> hits = screen_.raycast(world, data);
        WorldToUIRaycastMapper* mapper = mapper_.get();
        if (!mapper || !mapper->isActiveAndEnabled()) return hits;
        // Maps this event's own position, since the one stored by update() may belong to an
        // earlier pointer place.
        mapper->MapPointer(data.position);
        CustomRaycaster* page = mapper->raycaster.get();
        if (!page) return hits;
        // Screen hits in front of the page, the page's own, then the screen
        // catchers that lie under the book with whatever lies under them.
        std::vector<engine::UiRaycastResult> front, behind;
        bool underACatcher = false;
        for (const engine::UiRaycastResult& h : hits) {
            // Once a catcher is met, it and every later hit go behind: hits A, catcher, B with
            // page hit P come out as A, P, catcher, B.
            underACatcher = underACatcher || (h.gameObject && mapper->IsBehindPages(*h.gameObject));
            (underACatcher ? behind : front).push_back(h);
        }
        std::vector<engine::UiRaycastResult> pageHits = page->Raycast(data.position);
        // The event takes page coordinates only when the page is the frontmost hit. This must
        // follow the page's Raycast, which expects the screen position.
        if (front.empty() && !pageHits.empty()) data.position = page->eventPosition(data.position);
        front.insert(front.end(), pageHits.begin(), pageHits.end());
        front.insert(front.end(), behind.begin(), behind.end());
        return front;
    }

private:
    engine::Handle<WorldToUIRaycastMapper> mapper_;
    engine::GraphicRaycaster screen_;
};

} // namespace

void WorldToUIRaycastMapper::awake() { instance = this; }

bool WorldToUIRaycastMapper::IsBehindPages(const engine::GameObject& object) const {
    // An object counts when it is listed itself or lies below a listed one; empty handles are
    // skipped.
    for (const auto& h : screenObjectsBehindPages)
        if (const engine::GameObject* go = h.get(); go && (go == &object || object.isChildOf(go))) return true;
    return false;
}

void WorldToUIRaycastMapper::onEnable() {
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        installed_ = std::make_shared<BookPageRaycaster>(engine::Handle<WorldToUIRaycastMapper>(this));
        events->setRaycaster(installed_);
    }
}

void WorldToUIRaycastMapper::onDisable() {
    // A mapper that installed nothing leaves the event system's raycaster alone.
    if (!installed_) return;
    if (engine::EventSystem* events = engine::EventSystem::current()) events->setRaycaster(nullptr);
    installed_.reset();
}

bool WorldToUIRaycastMapper::MovedToPage(BookInterfaceController::PageId pageId) {
    const int index = BookInterfaceController::BookPosition(pageId);
    // The Steam pages have no place in the book and give -1.
    if (index < 0) {
        engine::Log::error("WorldToUIRaycastMapper", "pageId out of range: " + std::to_string(static_cast<int>(pageId)));
        return false;
    }
    // A valid page beyond the end of the list keeps the previous raycaster, and the call still
    // returns true.
    if (static_cast<size_t>(index) < raycasters.size()) raycaster = raycasters[static_cast<size_t>(index)];
    return true;
}

void WorldToUIRaycastMapper::MapPointer(engine::Vec2 screen) {
    engine::Camera* camera = mainCamera.get();
    CustomRaycaster* page = raycaster.get();
    if (!camera || !page) return;
    const engine::Ray ray = camera->screenPointToRay({screen.x, screen.y, 0});
    const auto hit = engine::Physics3D::raycast(gameObject()->world(), ray);
    // A ray that hits nothing leaves the last position and useDefault as they were.
    if (!hit || !hit->collider) return;
    if (hit->collider->gameObject()->name() == kPageMeshName) {
        // Texture coordinates scale to page pixels, so (0.5, 0.5) is the middle of the page.
        page->SetUIMousePosition({hit->textureCoord.x * kPageWidth, hit->textureCoord.y * kPageHeight, 0});
        page->useDefault = false;
    } else {
        page->useDefault = true;
    }
}

void WorldToUIRaycastMapper::update() {
    if (InputManager* input = InputManager::instance.get()) {
        const engine::Vec3 p = input->GetMousePosition();
        MapPointer({p.x, p.y});
    }
}

} // namespace game
