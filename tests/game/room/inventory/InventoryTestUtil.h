/*
 * Builds a working inventory bar on top of the rule engine and gives tests the means to fill it.
 * BarFixture loads the bar scene from JSON once per test and keeps pointers to the bar, its
 * content and the camera. Tests describe items with itemJson, turn them into entries with addItem,
 * call the bar's Setup once the items exist, and then add units to show them. The built objects
 * belong to the test world, and the fixture's pointers do not own them.
 */
#pragma once
// The rule engine of RulesFixture plus the inventory bar built from the bar
// fixture (a camera canvas on "Main Camera"), and bar items made from JSON
// the way level content makes them.

#include "support/RulesTestUtil.h"

#include "engine/core/JsonRecord.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/room/InteractionController.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/inventory/DraggableInventoryObject.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/room/inventory/SelectableInventoryObject.h"
#include "game/ui/ImageFade.h"

#include <span>

namespace inventory_test {

using namespace rules_test;
using engine::Json;
using game::InventoryObjectCollection;

// Built from the source directory, so the test finds the fixture whatever directory it is run
// from.
inline fs::path barFixturePath() {
    return fs::path(DESKBOUND_SOURCE_DIR) / "tests/game/room/assetbar/fixtures/AssetBar.json";
}

// A bar item as level content writes it; `fields` go to its entry.
inline Json itemJson(const std::string& name, Json fields = Json::object(), bool selectable = true,
                     bool draggable = false, bool active = false) {
    // Written last over the caller's fields, so the entry's name and its object's name agree even
    // if `fields` holds another one.
    fields["interactableName"] = name;
    // Tests reach into this array by position: the RectTransform is 0 and the
    // InventoryObjectCollection is 1. Optional components are appended behind them so these places
    // hold.
    Json components = Json::array({
        {{"type", "RectTransform"}, {"fields", {{"sizeDelta", {180, 180}}}}},
        {{"type", "InventoryObjectCollection"}, {"fields", fields}},
    });
    if (selectable) components.push_back({{"type", "SelectableInventoryObject"}});
    if (draggable) components.push_back({{"type", "DraggableInventoryObject"}});
    // Items start inactive by default, as their first unit is what shows them. Tests look up the
    // "Image" child by name to read its colour.
    return {{"name", name},
            {"active", active},
            {"components", components},
            {"children", Json::array({{{"name", "Image"},
                                       {"components", Json::array({{{"type", "RectTransform"}},
                                                                   {{"type", "UiImage"}}})}}})}};
}

class BarFixture : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        // Hook for derived fixtures: the rule engine is ready, but the bar is not yet built, so
        // objects the bar should find on loading can be made here.
        beforeBar();
        std::vector<engine::LoadProblem> problems;
        std::optional<Json> file = engine::SceneLoader::readFile(barFixturePath(), "AssetBar.json", problems);
        ASSERT_TRUE(file);
        auto built = engine::SceneLoader::buildScene(world(), *file, "AssetBar.json", {});
        ASSERT_TRUE(built.problems.empty()) << built.problems.size() << " problems in the bar fixture";
        // The bar is reached through its static instance, which is set once the scene has been
        // built.
        bar = game::AssetBar::instance.get();
        ASSERT_TRUE(bar);
        content = bar->ContentObj.get();
        ASSERT_TRUE(content);
        camera = world().findObjectsOfType<engine::Camera>().at(0);
        frames(1);
    }

    virtual void beforeBar() {}

    // Builds an item under `parent` (the bar content by default).
    InventoryObjectCollection* addItem(const Json& item, engine::GameObject* parent = nullptr) {
        // Each item is a build of its own with one root, so ids and refs inside it need to be
        // unique only within that item.
        engine::SceneLoader::Options options;
        options.parent = parent ? parent : content;
        auto built = engine::SceneLoader::build(world(), std::span<const Json>(&item, 1), "item", options);
        EXPECT_TRUE(built.problems.empty());
        return built.roots.at(0)->getComponent<InventoryObjectCollection>();
    }
    // Items shown and complete, as after their unit arrived, then the bar set up.
    std::vector<InventoryObjectCollection*> shownItems(int n) {
        std::vector<InventoryObjectCollection*> items;
        for (int i = 0; i < n; ++i) items.push_back(addItem(itemJson("Item" + std::to_string(i))));
        // The items are in place before Setup, and units come after it. Dividers are put right
        // once the items are shown, and the frame lets the result settle.
        bar->Setup();
        for (auto* i : items) i->AddAmount(1, false);
        bar->FixDividers();
        frames(1);
        return items;
    }
    std::vector<std::string> contentNames() const {
        // Lists the active children in bar order, with each divider shortened to "|". Two shown
        // items read as first name, "|", second name, so one comparison covers order, visibility
        // and dividers.
        std::vector<std::string> names;
        for (engine::GameObject* child : content->children())
            if (child->activeSelf()) names.push_back(child->name().rfind("divider_c_", 0) == 0 ? "|" : child->name());
        return names;
    }
    game::ImageFade* frame() const { return bar->select.get(); }

    game::AssetBar* bar = nullptr;
    engine::GameObject* content = nullptr;
    engine::Camera* camera = nullptr;
};

} // namespace inventory_test
