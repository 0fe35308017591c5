// Crafting zones with the inventory bar: the last good drop inside the zone
// completes its item, which the zone replaces by its result after its delay.
#include "../inventory/InventoryTestUtil.h"

#include "game/room/DroppableObject.h"
#include "game/room/zoom/ZoomZoneClickObject.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace inventory_test;
using game::ZoomZoneClickObject;
using game::ZoomZoneController;

// The zone, its collection and the item in the bar share the name "Bench", which ties the item's
// completion to the open zone. Each test starts with that zone open and the item one unit short,
// so a single good drop completes it.
class CraftingZoneTest : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        zonesRoot = world().createObject("Zones");
        zones = add<ZoomZoneController>("ZoomZones");
        zones->contentObj = zonesRoot;
        auto* go = world().createObject("BenchZone", zonesRoot);
        go->addComponent<game::InteractableCollection>()->interactableName = "Bench";
        bench = go->addComponent<ZoomZoneClickObject>();
        bench->zoomZoneId = "Bench";
        bench->craftingObject = true;
        bench->craftsInto = "Lamp";
        bench->craftsIntoDelay = 0.5f;
        world().createObject("BenchContent", go)->setActive(false);
        glue = world().createObject("Glue");
        glue->addComponent<game::InteractableCollection>()->interactableName = "Glue";
        // The drop target that goodDrop() hands to the bar; it lies outside the zone's objects.
        glue->addComponent<game::DroppableObject>()->amount = -1;

        // The cup, with one unit, gives the bench item a neighbour in the bar. The lamp gets no
        // amount and so stays out of the bar until it is crafted.
        items = {addItem(itemJson("Cup")), addItem(itemJson("Bench", {{"completeIndex", 2}})), addItem(itemJson("Lamp"))};
        bar->Setup();
        items[0]->AddAmount(1, false);
        items[1]->AddAmount(1, false); // one unit of two
        bar->FixDividers();
        frames(1);
        // The zone already hangs below contentObj with its id set when Setup runs, and is opened
        // by that id right after.
        zones->Setup();
        zones->FindZoomZoneAndOpen("Bench", {}, false, 0);
        seconds(0.5);
    }
    bool shows(const std::string& name) const {
        const auto names = contentNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // A good drop inside the open zone.
    void goodDrop() { bar->DroppedOn(glue->getComponent<game::DroppableObject>(), nullptr); }

    engine::GameObject* zonesRoot = nullptr;
    ZoomZoneController* zones = nullptr;
    ZoomZoneClickObject* bench = nullptr;
    engine::GameObject* glue = nullptr;
    std::vector<InventoryObjectCollection*> items;
};

TEST_F(CraftingZoneTest, TheCompletedItemGivesItsPlaceInTheBarToTheResultAfterTheDelay) {
    ASSERT_TRUE(zones->isCraftingZoneOpened());
    ASSERT_FALSE(items[1]->isComplete());
    EXPECT_TRUE(zones->CheckIfCraftingAsset("Bench"));
    // Read before the drop, since the crafted item leaves the bar and the lamp's place is compared
    // with it afterwards.
    const int place = items[1]->gameObject()->siblingIndex();

    goodDrop();
    EXPECT_TRUE(items[1]->isComplete());
    // The delay is 0.5 s: at 0.4 s the completed item is still shown, at 0.6 s the lamp has
    // replaced it.
    seconds(0.4);
    EXPECT_TRUE(shows("Bench") && !shows("Lamp")) << "the crafting delay runs";
    seconds(0.2);
    EXPECT_FALSE(shows("Bench"));
    EXPECT_TRUE(shows("Lamp"));
    EXPECT_EQ(items[2]->gameObject()->siblingIndex(), place) << "the result takes the crafted item's place";
    EXPECT_FALSE(zones->isSomethingOpened()) << "the zone closes";
}

TEST_F(CraftingZoneTest, AMissingResultLeavesTheBarAsItWasAndStillClosesTheZone) {
    // No item has this name. It is set after the zone has opened, so the result must be looked up
    // when crafting happens. The 0.7 s below outlast the delay, so the bench item is still there
    // because nothing replaced it, not because the wait was too short.
    bench->craftsInto = "Nothing";
    goodDrop();
    seconds(0.7);
    EXPECT_TRUE(shows("Bench"));
    EXPECT_FALSE(shows("Lamp"));
    EXPECT_FALSE(zones->isSomethingOpened());
}

} // namespace
