/*
 * Shows copies of a highlight template at the positions of room objects, at most one per
 * interactable name. Show requests wait in a queue that update() works off in batches, while
 * hiding acts at once and also withdraws waiting requests for that name. The highlights_ map holds
 * the live copies by name, and highlightsList is rebuilt from it after copies are added or
 * removed. One manager survives scene changes and is reached through instance.
 */
#include "game/hints/HighlighterManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "game/Constants.h"

#include <algorithm>

namespace game {

void HighlighterManager::awake() {
    // A second manager destroys its own object and returns before claiming instance, so the first
    // stays in charge with its highlights.
    if (instance && instance.get() != this) {
        gameObject()->world().destroy(gameObject());
        return;
    }
    instance = this;
    gameObject()->world().dontDestroyOnLoad(gameObject());
}

void HighlighterManager::onDestroy() {
    // A duplicate being destroyed must not clear the handle of the manager in charge.
    if (instance.get() == this) instance = {};
}

void HighlighterManager::ShowHighlight(engine::GameObject* object, const std::string& interactableName,
                                       const std::string& sortingLayerName, int sortingOrder) {
    if (!Constants::highlightsEnabled || interactableName.empty() || !highlightTemplate || !object) return;
    // The object is held by handle because it may be destroyed before the batch runs. The order is
    // raised by one, so a request for order 5 draws the highlight at 6, just above its object in
    // the same layer.
    requestQueue_.push_back({engine::Handle<engine::GameObject>(object), interactableName, true, sortingLayerName, sortingOrder + 1});
}

void HighlighterManager::HideHighlightAtTransform(engine::GameObject*, const std::string& interactableName) {
    if (interactableName.empty()) return;
    // Without this a show still waiting in the queue would bring the highlight back at the next
    // batch.
    std::erase_if(requestQueue_, [&](const HighlightRequest& r) { return r.interactableName == interactableName; });
    HideHighlightNow(interactableName);
}

void HighlighterManager::update() {
    // Unscaled time keeps batches running while game time is slowed or stopped.
    sinceBatch_ += engine::Time::unscaledDeltaTime();
    if (sinceBatch_ < kBatchSeconds) return;
    sinceBatch_ = 0;
    std::vector<HighlightRequest> batch;
    // Swapping empties the queue before any work, so a request made during the batch waits for the
    // next one and can't disturb the loop.
    batch.swap(requestQueue_);
    for (const HighlightRequest& request : batch) {
        if (request.show) ShowHighlightNow(request);
        else HideHighlightNow(request.interactableName);
    }
}

void HighlighterManager::ShowHighlightNow(const HighlightRequest& request) {
    const engine::GameObject* target = request.object.get();
    const engine::GameObject* original = highlightTemplate.get();
    // Either one may have gone since the request was queued; the request is then dropped.
    if (!target || !original) return;
    // A name already shown has its copy moved and sorted again instead of getting a second one. If
    // that copy was destroyed elsewhere, the dead entry is removed and a new copy made below.
    if (auto it = highlights_.find(request.interactableName); it != highlights_.end()) {
        if (engine::GameObject* existing = it->second.get()) {
            existing->transform().setPosition(target->transform().position());
            SetSorting(existing, request.sortingLayerName, request.sortingOrder);
            return;
        }
        highlights_.erase(it);
    }
    engine::GameObject* copy = engine::instantiate(*original, nullptr);
    copy->setName("Highlight_" + request.interactableName);
    copy->transform().setPosition(target->transform().position());
    copy->transform().setEulerAngles({0, 0, 0});
    // Needed when the template is kept inactive, as its copy would otherwise stay hidden.
    copy->setActive(true);
    SetSorting(copy, request.sortingLayerName, request.sortingOrder);
    highlights_[request.interactableName] = engine::Handle<engine::GameObject>(copy);
    UpdateHighlightsList();
}

void HighlighterManager::HideHighlightNow(const std::string& interactableName) {
    auto it = highlights_.find(interactableName);
    if (it == highlights_.end()) return;
    if (engine::GameObject* existing = it->second.get()) gameObject()->world().destroy(existing);
    highlights_.erase(it);
    UpdateHighlightsList();
}

void HighlighterManager::HideAllHighlights() {
    for (auto& [name, handle] : highlights_)
        if (engine::GameObject* existing = handle.get()) gameObject()->world().destroy(existing);
    highlights_.clear();
    // Waiting requests go too, or the next batch would show highlights again.
    requestQueue_.clear();
    UpdateHighlightsList();
}

engine::GameObject* HighlighterManager::HighlightOf(const std::string& interactableName) const {
    auto it = highlights_.find(interactableName);
    return it == highlights_.end() ? nullptr : it->second.get();
}

void HighlighterManager::UpdateHighlightsList() {
    highlightsList.clear();
    // Entries whose copy is already destroyed are left out of the list but stay in the map.
    for (const auto& [name, handle] : highlights_)
        if (handle) highlightsList.push_back(handle);
}

void HighlighterManager::SetSorting(engine::GameObject* highlight, const std::string& layer, int order) {
    // Passing true takes in renderers on inactive children, so parts switched on later are sorted
    // correctly.
    for (engine::Renderer* r : highlight->getComponentsInChildren<engine::Renderer>(true)) {
        r->sortingLayerName = layer;
        r->sortingOrder = order;
    }
}

} // namespace game
