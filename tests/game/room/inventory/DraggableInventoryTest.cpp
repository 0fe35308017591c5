// Pulling a pressed bar item out of the bar: only a move to the left past
// the threshold starts the drag, only for complete items, and the room
// object named like it becomes the dragged object at the pointer.
#include "InventoryTestUtil.h"

#include "game/room/DroppableObject.h"
#include "game/room/input/InputManager.h"
#include "game/room/inventory/InventoryController.h"

using namespace inventory_test;

namespace {

// Adds to the bar a room half: an InteractionController under "LevelContent" and a room object
// "Key" that shares its interactableName with the bar item, so a pull has something to bring out.
class DraggableInventoryTest : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        add<game::InputManager>("Input");
        auto* levelContent = world().createObject("LevelContent");
        interaction = levelContent->addComponent<game::InteractionController>();
        interaction->interactionCamera = camera;
        roomKey = world().createObject("Key", levelContent);
        roomKey->addComponent<game::InteractableCollection>()->interactableName = "Key";
        roomKey->addComponent<game::DroppableObject>()->isActive = false;
        world().createObject("RoomArt", roomKey);
        world().createObject("DragArt", roomKey)->setActive(false);
        // Hidden last, so a later activeSelf() of true can only come from the drag and not from
        // this set-up.
        roomKey->setActive(false);
        events->inventoryDragStarted.add([this](InventoryObjectCollection* i) { started.push_back(i->interactableName); });
        frames(1);
    }
    // The pointer at a world point (z 0).
    void pointerAt(engine::Vec3 world) {
        // Tests give positions in world units, while the input takes screen pixels; the frame
        // afterwards lets the components see the new position before the caller goes on.
        const engine::Vec3 screen = camera->worldToScreenPoint(world);
        engine->input().injectMouseMove({screen.x, screen.y});
        frames(1);
    }
    // Null unless the item was built with itemJson's `draggable` argument true; the tests use the
    // result unchecked.
    game::DraggableInventoryObject* draggable(InventoryObjectCollection* item) {
        return item->gameObject()->getComponent<game::DraggableInventoryObject>();
    }

    game::InteractionController* interaction = nullptr;
    engine::GameObject* roomKey = nullptr;
    std::vector<std::string> started;
};

TEST_F(DraggableInventoryTest, OnlyAPullToTheLeftPastTheThresholdStartsADrag) {
    InventoryObjectCollection* key = addItem(itemJson("Key", Json::object(), true, true));
    bar->Setup();
    key->AddAmount(1, false);
    game::DraggableInventoryObject* drag = draggable(key);
    const engine::Vec3 start{2, 0, 0};
    // With a threshold of 1, a pull of 0.9 is too short and 1.2 is enough. The last move also
    // rises by 2, so height does not hinder a pull. The one move that drags stands last, because
    // the checks after the loop look at the state it leaves behind.
    const std::vector<std::pair<engine::Vec3, bool>> moves{
        {{-0.9f, 0, 0}, false}, {{5, 0, 0}, false}, {{0, 3, 0}, false}, {{0, -3, 0}, false}, {{-1.2f, 2, 0}, true},
    };
    for (const auto& [move, drags] : moves) {
        pointerAt(start);
        drag->OnPointerDownNewInput();
        EXPECT_FALSE(game::InputManager::zoomEnabled) << "no camera zoom while an item is pressed";
        pointerAt(start + move);
        frames(1);
        EXPECT_EQ(drag->IsDragging(), drags) << move.x << ", " << move.y;
        drag->OnPointerUpNewInput();
        EXPECT_TRUE(game::InputManager::zoomEnabled);
        EXPECT_FALSE(drag->IsDragging());
    }
    // Five presses give one event, so the four refused moves raised nothing.
    EXPECT_EQ(started, std::vector<std::string>{"Key"});
    EXPECT_EQ(bar->selected.get(), key->gameObject()) << "the pulled item is selected";
    EXPECT_TRUE(roomKey->activeSelf()) << "its room object is the dragged object";
    // The room object sits at the pointer: x = 2 - 1.2 = 0.8 and y = 2, the end of the last move.
    EXPECT_NEAR(roomKey->transform().position().x, start.x - 1.2f, 0.05f);
    EXPECT_NEAR(roomKey->transform().position().y, 2.0f, 0.05f);
    EXPECT_EQ(interaction->ActiveInteractableCollection(), roomKey->getComponent<game::InteractableCollection>());
}

TEST_F(DraggableInventoryTest, AnIncompleteItemIsNeverPulledOut) {
    // Two units are needed and one arrives, so one is still missing. The pull of 6 units further
    // down is far past the threshold, which leaves incompleteness as the reason for the refusal.
    InventoryObjectCollection* key = addItem(itemJson("Key", {{"completeIndex", 2}}, true, true));
    bar->Setup();
    key->AddAmount(1, false);
    pointerAt({2, 0, 0});
    draggable(key)->OnPointerDownNewInput();
    pointerAt({-4, 0, 0});
    frames(2);
    EXPECT_FALSE(draggable(key)->IsDragging());
    EXPECT_TRUE(started.empty());
}

TEST_F(DraggableInventoryTest, TheThresholdIsInventoryControllersAndAPausedBehaviourTakesNoPress) {
    InventoryObjectCollection* key = addItem(itemJson("Key", Json::object(), true, true));
    bar->Setup();
    key->AddAmount(1, false);
    // The threshold is static and outlives this test, so it is put back to 1 below. From x = 2,
    // the move to -0.5 is 2.5 and stays under 3; going on to -1.5 makes 3.5 and starts the drag
    // within the same press.
    game::InventoryController::dragThreshold = 3;
    pointerAt({2, 0, 0});
    draggable(key)->OnPointerDownNewInput();
    pointerAt({-0.5f, 0, 0});
    EXPECT_FALSE(draggable(key)->IsDragging());
    pointerAt({-1.5f, 0, 0});
    EXPECT_TRUE(draggable(key)->IsDragging());
    draggable(key)->OnPointerUpNewInput();
    game::InventoryController::dragThreshold = 1;

    // The previous press has been released by now, so IsSelected() tells about this press alone.
    draggable(key)->isAcitve = false;
    draggable(key)->OnPointerDownNewInput();
    EXPECT_FALSE(draggable(key)->IsSelected());
}

} // namespace
