#pragma once
// Puts a highlight (a copy of highlightTemplate named "Highlight_<name>")
// over every enabled interactable that asks for one. Show requests are
// gathered and made once a second, in one batch on the main thread; a hide
// acts at once and also drops a queued show of the same name, so a
// disabled object never keeps a highlight. One interactable name has at
// most one highlight. The first manager survives scene loads; a later one
// destroys its own object.

#include "game/hints/HintStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/scene/ContentRef.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class HighlighterManager : public engine::Behaviour {
public:
    struct HighlightRequest {
        engine::Handle<engine::GameObject> object;
        std::string interactableName;
        bool show = true;
        std::string sortingLayerName;
        int sortingOrder = 0;
    };

    static inline engine::Handle<HighlighterManager>& instance = hintStatics.highlighterManager;
    static constexpr float kBatchSeconds = 1.0f;

    engine::Handle<engine::GameObject> highlightTemplate;
    std::vector<engine::Handle<engine::GameObject>> highlightsList;

    void awake() override;
    void update() override;
    void onDestroy() override;

    void ShowHighlight(engine::GameObject* object, const std::string& interactableName, const std::string& sortingLayerName,
                       int sortingOrder);
    void HideHighlightAtTransform(engine::GameObject* object, const std::string& interactableName);
    void HideAllHighlights();
    engine::GameObject* HighlightOf(const std::string& interactableName) const;
    size_t QueuedShows() const { return requestQueue_.size(); }

private:
    void ShowHighlightNow(const HighlightRequest& request);
    void HideHighlightNow(const std::string& interactableName);
    void UpdateHighlightsList();
    static void SetSorting(engine::GameObject* highlight, const std::string& layer, int order);

    std::map<std::string, engine::Handle<engine::GameObject>> highlights_;
    std::vector<HighlightRequest> requestQueue_;
    float sinceBatch_ = 0;
};

} // namespace game
