#include "platform/ads/AdPlaceholder.h"

#include "engine/core/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <limits>

namespace platform {

namespace {

// The whole parent, or a strip of `height` along its bottom edge.
engine::GameObject* panelRect(engine::World& world, const std::string& name, engine::GameObject* parent, float height) {
    // With height 0 the anchors span the parent and sizeDelta adds nothing. With height 100 both
    // anchors sit on the bottom edge, and the pivot at y 0 makes the strip grow upwards from 0 to
    // 100.
    engine::GameObject* go = world.createObject(name, parent);
    auto* rect = go->addComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, height > 0 ? 0.0f : 1.0f};
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {0, height};
    return go;
}

} // namespace

engine::Handle<engine::GameObject> AdPlaceholder::show(const std::string& label) { return make(label, false); }

engine::Handle<engine::GameObject> AdPlaceholder::showBanner(const std::string& label) { return make(label, true); }

engine::Handle<engine::GameObject> AdPlaceholder::make(const std::string& label, bool banner) {
    engine::FrameLoop* loop = engine::FrameLoop::current();
    if (!loop || !loop->hasWorld()) return nullptr;
    engine::World& world = loop->world();
    engine::GameObject* root = world.createObject("AdPlaceholder");
    root->addComponent<engine::RectTransform>();
    root->addComponent<engine::Canvas>()->sortingOrder = std::numeric_limits<short>::max();
    world.dontDestroyOnLoad(root);
    float height = banner ? kBannerHeight : 0;
    panelRect(world, "Panel", root, height)->addComponent<engine::UiImage>()->color = {0.08f, 0.08f, 0.1f, 0.96f};
    auto* text = panelRect(world, "Label", root, height)->addComponent<engine::UiText>();
    text->text = label;
    // The label leaves pointer hits to the panel behind it.
    text->raycastTarget = false;
    return root;
}

// An empty handle, or one whose object is already gone, is ignored, so hiding twice does no harm.
void AdPlaceholder::hide(const engine::Handle<engine::GameObject>& overlay) {
    engine::FrameLoop* loop = engine::FrameLoop::current();
    if (engine::GameObject* go = overlay.get(); go && loop && loop->hasWorld()) loop->world().destroy(go);
}

} // namespace platform
