// Tapping drop spots: a tap with a selected inventory item is a drop of the
// item's room object and no click for a clickable on the same spot; a tap
// without one makes a puff, except where the spot says not to.
#include "DragDropTestUtil.h"

#include "game/room/DropSpotClickableObject.h"
#include "game/room/DroppableObject.h"
#include "game/room/inventory/SelectableInventoryObject.h"

using namespace dragdrop_test;

// Taps spots and compares what each tap leaves behind: drop and click events, rule engine
// reactions, and copies of the puff object among the scene roots. SetUp() gives the rule engine an
// object to copy and hides a key and a coin in the room, so that a tap with their bar entry
// selected has an object to drop. The bar's selection decides how a tap is taken, so it is set or
// cleared before the taps that depend on it.
class DropSpotTest : public DragDropFixture {
protected:
    void SetUp() override {
        DragDropFixture::SetUp();
        puff = world().createObject("Puff");
        rules->puffEffect = puff;
        // The room objects of the inventory items, put away until dragged.
        for (const char* name : {"Key", "Coin"}) withKinds<game::DroppableObject>(roomObject(name, {0, -20, 0}))->setActive(false);
    }
    // Finds the copies by their exact name, which leaves out the original, itself a scene root.
    std::vector<engine::GameObject*> puffs() {
        std::vector<engine::GameObject*> out;
        world().forEachRoot([&](engine::GameObject* root) {
            if (root->name() == "Puff(Clone)") out.push_back(root);
        });
        return out;
    }
    engine::GameObject* puff = nullptr;
};

TEST_F(DropSpotTest, ATapWithASelectedItemIsADropAndNoClick) {
    enum class Other { ClickEventBefore, ClickEventAfter, DropSpotClickableAfter };
    struct Case {
        const char* what;
        Other other;
    };
    // What varies is the clickable's kind and whether it is added before or after the spot; the
    // outcome must not depend on either.
    const Case cases[] = {
        {"click event object before the spot", Other::ClickEventBefore},
        {"click event object after the spot", Other::ClickEventAfter},
        {"drop area clickable after the spot", Other::DropSpotClickableAfter},
    };
    float x = -4;
    for (const Case& c : cases) {
        load(dropsLevel({{"Key", "Lock"}}));
        auto* go = roomObject("Lock", {x, 0, 0}, {2, 2});
        if (c.other == Other::ClickEventBefore) go->addComponent<game::ClickEventObject>();
        auto* lock = go->addComponent<game::DropSpotObject>();
        if (c.other == Other::ClickEventAfter) go->addComponent<game::ClickEventObject>();
        if (c.other == Other::DropSpotClickableAfter) go->addComponent<game::DropSpotClickableObject>();
        go->getComponent<game::InteractableCollection>()->GetInteractables();
        // The flag is read inside the drop event, because its value after the tap would not show
        // what it was at the drop. The listener refers to locals of this pass, so it is removed
        // before they go out of scope.
        bool flagAtDrop = false;
        auto listener = events->interactableDroppedOn.add(
            [&](game::InteractableObject*, game::InteractableObject*) { flagAtDrop = lock->DropspotAndClickableConflict(); });
        step();

        selectInBar("Key");
        tap({x, 0});
        EXPECT_EQ(takeDropped(), Log{"Key on Lock"}) << c.what;
        EXPECT_EQ(take(), Log{"Key-Lock/Normal"}) << c.what;
        EXPECT_TRUE(flagAtDrop) << c.what;
        EXPECT_TRUE(puffs().empty()) << c.what;

        // A refused item: the drop is reported and the tap is a click as well.
        selectInBar("Coin");
        tap({x, 0});
        Log got = takeDropped();
        // The test leaves open which of the two events comes first, so the log is sorted; capitals
        // sort before small letters, which puts the coin's drop in front.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, (Log{"Coin on Lock", "clicked Lock"})) << c.what;

        bar->selected = nullptr;
        tap({x, 0});
        EXPECT_EQ(takeDropped(), Log{"clicked Lock"}) << c.what << ": the next tap without an item is a click";
        // Puffs are removed only at the end of the pass, so a count of one also shows that the
        // coin's tap made none.
        EXPECT_EQ(puffs().size(), 1u) << c.what;

        events->interactableDroppedOn.remove(listener);
        for (engine::GameObject* p : puffs()) world().destroyImmediate(p);
        step();
        x += 4;
    }
}

TEST_F(DropSpotTest, ATapWithoutASelectedItemPuffsUnlessTheSpotSaysNot) {
    struct Case {
        const char* what;
        const char* name;
        bool switchedOff;
        const char* selected; // an item with no room object, or none
        bool puffs;
    };
    const Case cases[] = {
        {"a plain spot", "Crate", false, nullptr, true},
        {"the aquarium spot of the scene", "AquariumDropSpotScene", false, nullptr, false},
        {"switched off from data", "Crate", true, nullptr, false},
        {"the selected item has no room object", "Crate", false, "Ghost", true},
    };
    float x = -4;
    for (const Case& c : cases) {
        auto* crate = spot(c.name, {x, 1});
        if (c.switchedOff) crate->SetClickAndPuff(false);
        step();
        // The bar exists only once a case has selected something, hence the check before clearing
        // it.
        if (c.selected) selectInBar(c.selected);
        else if (bar) bar->selected = nullptr;
        // Half a unit above the spot's centre, so that the puff's position shows it follows the
        // tap and not the spot.
        tap({x, 1.5f});
        EXPECT_TRUE(takeDropped().empty()) << c.what << ": no drop and no click";
        const auto made = puffs();
        // An ASSERT, because made[0] is read next and must exist.
        ASSERT_EQ(made.size(), c.puffs ? 1u : 0u) << c.what;
        if (c.puffs) {
            const Vec3 p = made[0]->transform().position();
            EXPECT_NEAR(p.x, x, 1e-3) << c.what;
            EXPECT_NEAR(p.y, 1.5f, 1e-3) << c.what;
            EXPECT_EQ(p.z, 2) << c.what;
            world().destroyImmediate(made[0]);
        }
        step();
        x += 3;
    }
}

TEST_F(DropSpotTest, DropSpotCollidersBecomeTriggers) {
    auto* lock = spot("Lock", {0, 0});
    // The spot makes its collider a trigger in its first frame, so a test has to step before it
    // can count on entries.
    EXPECT_FALSE(lock->gameObject()->getComponent<engine::BoxCollider2D>()->isTrigger);
    step();
    EXPECT_TRUE(lock->gameObject()->getComponent<engine::BoxCollider2D>()->isTrigger);
}

TEST_F(DropSpotTest, AnItemMarkedToMoveIsPlacedAtTheTap) {
    load(dropsLevel({{"Key", "Lock"}}));
    spot("Lock", {2, 2});
    step();
    engine::GameObject* keyObject = controller->FindCollection("Key")->gameObject();
    // The z of 4 and the scale of 2 are there to be recognised afterwards: z must survive the
    // move, while the scale must be reset to 1.
    keyObject->transform().setPosition({0, -20, 4});
    keyObject->transform().setLocalScale({2, 2, 2});

    // The mark sits on the bar entry, not on the room object that gets moved.
    selectInBar("Key")->selected->addComponent<game::SelectableInventoryObject>()->moveWhenClickDrop = true;
    tap({2.5f, 1.5f});
    EXPECT_EQ(takeDropped(), Log{"Key on Lock"});
    const Vec3 p = keyObject->transform().position();
    EXPECT_NEAR(p.x, 2.5f + 100, 1e-3) << "at the tap, then moved away by the rule engine";
    EXPECT_NEAR(p.y, 1.5f + 100, 1e-3);
    EXPECT_EQ(p.z, 4);
    EXPECT_EQ(keyObject->transform().localScale(), (Vec3{1, 1, 1}));
}
