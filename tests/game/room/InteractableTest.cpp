// Room interactables: clicks and pans, selectables, forced clicks, the
// interactable lists, shakes and dragging an inventory item into the room.
#include "support/RulesTestUtil.h"

#include "engine/core/TypeRegistry.h"
#include "game/room/DroppableObject.h"
#include "game/room/InteractionController.h"
#include "game/room/SelectableObject.h"
#include "game/room/inventory/DraggableInventoryObject.h"

using namespace rules_test;

// Calls the handlers of the interactables directly, with the click decision passed in as the
// second argument of MouseUp(), and checks which events come out. SetUp() listens for click,
// select, deselect and shake and writes them to one list, which is emptied only where a test does
// so; an expectation therefore names everything since then. Reactions of the rule engine are read
// separately with take(). play() lets time pass for the test that measures how long a hold lasts.
class InteractableTest : public RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        events->interactableClicked.add([this](game::InteractableObject* o) { raised.push_back("clicked " + o->GetInteractableName()); });
        events->interactableSelected.add([this](game::InteractableObject* o) { raised.push_back("selected " + o->GetInteractableName()); });
        events->interactableDeselected.add([this](game::InteractableObject* o) { raised.push_back("deselected " + o->GetInteractableName()); });
        events->objectShaken.add([this](game::InteractableObject* o) { raised.push_back("shaken " + o->GetInteractableName()); });
    }
    // Frames of 1/60 s with the real-time clock moving along.
    void play(double s) {
        // Subtracting 1e-6 before rounding up keeps float noise from adding a frame: 0.7 s gives
        // 42 frames and 0.2 s gives 12.
        for (int i = 0; i < static_cast<int>(std::ceil(s * 60 - 1e-6)); ++i) {
            clock.advance(1 / 60.0);
            frames(1);
        }
    }
    std::vector<std::string> raised;
};

TEST_F(InteractableTest, AClickIsTheHubsDecisionAndALongOrFarHoldPans) {
    auto* box = object("Box");
    box->MouseDown({100, 100, 0});
    box->MouseDrag({110, 110, 0}); // 200 < 2000 squared pixels
    EXPECT_FALSE(box->PanStarted());
    box->MouseUp({110, 110, 0}, true);
    box->MouseDown({100, 100, 0});
    // Neither moved nor held, yet no click, because the argument is false: the object does not
    // judge it by itself.
    box->MouseUp({100, 100, 0}, false);
    EXPECT_EQ(raised, std::vector<std::string>{"clicked Box"});

    box->MouseDown({100, 100, 0});
    box->MouseDrag({145, 100, 0}); // 2025 squared pixels
    EXPECT_TRUE(box->PanStarted());
    box->MouseUp({145, 100, 0}, false);
    EXPECT_FALSE(box->PanStarted());

    box->MouseDown({100, 100, 0});
    // The pointer stays where it went down, so only time counts: 0.7 s is below the limit, and 0.9
    // s in total is above it.
    play(0.7);
    box->MouseDrag({100, 100, 0});
    EXPECT_FALSE(box->PanStarted());
    play(0.2);
    box->MouseDrag({100, 100, 0});
    EXPECT_TRUE(box->PanStarted()) << "held over 0.8 s of real time";
    box->MouseUp({100, 100, 0}, true);
    EXPECT_EQ(raised, (std::vector<std::string>{"clicked Box", "clicked Box"})) << "the hub still calls it a click";
}

TEST_F(InteractableTest, ASelectableTogglesAndCompletesNoCondition) {
    // The level waits for a click on the switch, so the empty take() at the end shows that
    // selecting and deselecting do not count as one.
    load(levelWith(R"({"taskCollectionName": "A", "tasks": [{"conditions": [)" + cond("Clicked", R"("Switch")", "switch") + R"(]}]})"));
    auto* go = world().createObject("Switch");
    go->addComponent<game::InteractableCollection>()->interactableName = "Switch";
    auto* selectable = go->addComponent<game::SelectableObject>();
    selectable->MouseDown({});
    selectable->MouseUp({}, true);
    selectable->MouseDown({});
    selectable->MouseUp({}, true);
    EXPECT_EQ(raised, (std::vector<std::string>{"selected Switch", "deselected Switch"}));
    EXPECT_FALSE(selectable->selected);
    EXPECT_TRUE(take().empty());
}

TEST_F(InteractableTest, ForceClickIsAClickAndCanBeCalledByName) {
    auto* box = object("Box");
    box->ForceClick();
    // Calls the method through its registered name; the second entry in the list shows that the
    // call arrived.
    EXPECT_TRUE(engine::TypeRegistry::instance().invoke(*box, "ForceClick"));
    EXPECT_EQ(raised, (std::vector<std::string>{"clicked Box", "clicked Box"}));
}

TEST_F(InteractableTest, CollectionsListTheirActiveInteractablesInComponentOrder) {
    auto* root = world().createObject("Content");
    auto* controller = root->addComponent<game::InteractionController>();
    auto* go = world().createObject("Key", root);
    auto* collection = go->addComponent<game::InteractableCollection>();
    collection->interactableName = "Key";
    auto* click = go->addComponent<game::ClickEventObject>();
    auto* drop = go->addComponent<game::DroppableObject>();
    go->setActive(false);
    // Runs while the key is hidden, so the checks below also show that inactive objects get their
    // lists filled.
    controller->SetupInteractableCollections();
    ASSERT_EQ(collection->interactables.size(), 2u);
    EXPECT_EQ(collection->interactables[0].get(), click);
    EXPECT_EQ(collection->interactables[1].get(), drop);
    // This switches the interactable's own flag, not the game object's: the key is hidden
    // throughout, and its interactables still count as active.
    drop->SetActive(false);
    EXPECT_EQ(collection->ActiveInteractables(), std::vector<game::InteractableObject*>{click});
    drop->ToggleActive();
    EXPECT_EQ(collection->ActiveInteractables().size(), 2u);
    EXPECT_EQ(controller->FindCollection("Key"), collection) << "inactive objects are found too";
    EXPECT_EQ(controller->FindCollection("Nothing"), nullptr);
}

TEST_F(InteractableTest, ShakingRaisesOncePerRegisteredObject) {
    auto* controller = add<game::InteractionController>("Interaction");
    controller->CameraShaked();
    EXPECT_TRUE(raised.empty());
    auto* tree = object("Tree");
    auto* collection = tree->gameObject()->getComponent<game::InteractableCollection>();
    controller->RegisterForShake(collection);
    // Registering twice keeps both entries: the one shake that follows raises the event two times.
    controller->RegisterForShake(collection);
    controller->CameraShaked();
    EXPECT_EQ(raised, (std::vector<std::string>{"shaken Tree", "shaken Tree"}));
    // Setup() forgets the registrations; the list is cleared after it so that only the last shake
    // is seen.
    controller->Setup();
    raised.clear();
    controller->CameraShaked();
    EXPECT_TRUE(raised.empty());
}

TEST_F(InteractableTest, DraggingAnItemOutOfTheInventory) {
    auto* root = world().createObject("Content");
    auto* controller = root->addComponent<game::InteractionController>();
    auto* key = world().createObject("Key", root);
    key->addComponent<game::InteractableCollection>()->interactableName = "Key";
    auto* click = key->addComponent<game::ClickEventObject>();
    auto* drop = key->addComponent<game::DroppableObject>();
    // Off beforehand, so that the check below shows the drag start switching it on while the click
    // object goes off.
    drop->isActive = false;
    // With two child objects, starting the drag hides the first, the look in the room, and shows
    // the second, the look while dragged.
    auto* roomArt = world().createObject("RoomArt", key);
    auto* dragArt = world().createObject("DragArt", key);
    dragArt->setActive(false);
    key->setActive(false);

    auto* entry = item("Key");
    entry->gameObject()->addComponent<game::DraggableInventoryObject>()->fromAssetBarScale = 0.5f;
    controller->StartDraggingFromInventory(entry);
    EXPECT_TRUE(key->activeSelf());
    EXPECT_FALSE(roomArt->activeSelf());
    EXPECT_TRUE(dragArt->activeSelf());
    EXPECT_EQ(key->transform().localScale(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(click->isActive);
    EXPECT_TRUE(drop->isActive);
    EXPECT_EQ(controller->ActiveInteractableCollection(), key->getComponent<game::InteractableCollection>());

    // With a single child there is nothing to show instead, and it is hidden all the same.
    auto* single = world().createObject("Coin", root);
    single->addComponent<game::InteractableCollection>()->interactableName = "Coin";
    auto* only = world().createObject("Art", single);
    controller->StartDraggingFromInventory(item("Coin"));
    EXPECT_FALSE(only->activeSelf());

    engine::LogCapture log;
    controller->StartDraggingFromInventory(item("Ghost"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no room object named Ghost"));
}

TEST_F(InteractableTest, TheRuleEngineEndsAnotherSelectionWhenADragStarts) {
    // The test raises no click event: the two counts that noteClicked needs come from the note's
    // selection and from its forced end when the key's drag starts.
    load(levelWith(R"({"taskCollectionName": "A", "tasks": [{"conditions": [)" + cond("Deselected", R"("Note")", "noteDeselected") +
                   "," + cond("Clicked", R"("Note")", "noteClicked", R"("amount": 2)") + R"(]}]})"));
    auto* note = item("Note");
    events->inventorySelect.raise(note);
    events->inventoryDragStarted.raise(item("Key"));
    EXPECT_EQ(take(), (std::vector<std::string>{"noteDeselected/Normal", "noteClicked/Normal"}));
    // The dragged key does not take the note's place as the selected item.
    EXPECT_EQ(rules->selectedInventoryItem.get(), nullptr);
    EXPECT_FALSE(collection(0).isFinished) << "no refresh follows the drag start";
}
