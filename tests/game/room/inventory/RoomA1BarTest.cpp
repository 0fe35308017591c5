// Room A1's key and note with the bar: the shipped room content and bar
// items, loaded by the level loader into a room and the bar fixture, taken
// by taps, used from the bar, and the level still finishes.
#include "InventoryTestUtil.h"

#include "engine/animation/Animator.h"
#include "game/level/AddressablesHolder.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelManager.h"
#include "game/room/CollectableObject.h"
#include "game/room/zoom/ZoomZoneController.h"

#include <fstream>

using namespace inventory_test;

namespace {

// Loads a real level into a hand-built room: holders for the room objects, close-ups, action
// listeners and bar items, and a LevelManager that fills them. The tests then play it by tapping
// objects found by name.
class RoomA1BarTest : public BarFixture {
protected:
    void SetUp() override {
        // An inherited member, set first so that the base set-up already runs with the shipped
        // content folder in place.
        shippedContent = fs::path(DESKBOUND_SOURCE_DIR) / "content";
        BarFixture::SetUp();
        auto* levelContent = world().createObject("LevelContent");
        interaction = levelContent->addComponent<game::InteractionController>();
        interaction->interactionCamera = camera;
        auto* room = world().createObject("InteractableAssets", levelContent);
        // The type says which share of the level's assets belongs under this holder; the close-ups
        // and listeners get theirs the same way.
        room->addComponent<game::AddressablesHolder>()->type = game::AddressablesHolder::AddressableType::InteractableAssets;
        auto* closeUps = world().createObject("ZoomZoneAssets", levelContent);
        closeUps->addComponent<game::AddressablesHolder>()->type = game::AddressablesHolder::AddressableType::ZoomZoneAssets;
        zones = add<game::ZoomZoneController>("ZoomZones", levelContent);
        zones->contentObj = closeUps;
        auto* listeners = world().createObject("ActionListeners", levelContent);
        listeners->addComponent<game::AddressablesHolder>()->type = game::AddressablesHolder::AddressableType::ActionListeners;
        loader = add<game::LevelManager>("Loader");
        // The first three holders are made here, while the one for bar items comes with the bar
        // fixture's content object.
        loader->holders = {room->getComponent<game::AddressablesHolder>(),
                           closeUps->getComponent<game::AddressablesHolder>(),
                           listeners->getComponent<game::AddressablesHolder>(),
                           content->getComponent<game::AddressablesHolder>()};
        std::ifstream file(shippedContent / "levels/RoomA1.json");
        level = game::LevelAssets::ReadLevel(Json::parse(file), "Room A1");
        ASSERT_TRUE(level);
        loader->singleLevel = level;
        loader->LoadLevel(game::LevelManager::TypeOfLoading::Entry);
        // Loading is spread over frames, so they are run until it is done. The limit of 600 keeps
        // a stuck load from hanging the test, and the assertion after the loop turns that into a
        // failure.
        for (int i = 0; i < 600 && !loader->contentLoaded; ++i) frames(1);
        ASSERT_TRUE(loader->contentLoaded);
        bar->Setup(); // the loader's own call waits for the level's sounds
        // The room's entry: with no story here, the envelope task ends at once.
        bus->InvokeReaction("LevelStarted", game::CompletionType::Normal);
        // Gives the reactions to the level start time to run before the test touches the room.
        frames(2);
    }
    // An unknown name is reported as a failure and gives null, which callers use straight away, so
    // ask only for names the room holds.
    game::InteractableObject* object(const std::string& name) {
        game::InteractableCollection* c = interaction->FindCollection(name);
        EXPECT_TRUE(c) << name;
        return c ? c->gameObject()->getComponent<game::InteractableObject>() : nullptr;
    }
    void tap(const std::string& name) {
        // Press and release at the same point make a tap. The object is called directly, so its
        // place on the screen and what covers it play no part.
        game::InteractableObject* o = object(name);
        o->MouseDown({100, 100, 0});
        o->MouseUp({100, 100, 0}, true);
    }

    game::InteractionController* interaction = nullptr;
    game::LevelManager* loader = nullptr;
    game::ZoomZoneController* zones = nullptr;
};

TEST_F(RoomA1BarTest, TheKeyAndTheNoteFlyIntoTheBarAndTheKeyIsUsedFromIt) {
    // The lookup is by the base type, so the cast proves that the level content made these two
    // collectable.
    ASSERT_TRUE(dynamic_cast<game::CollectableObject*>(object("Key")));
    ASSERT_TRUE(dynamic_cast<game::CollectableObject*>(object("Note")));
    tap("Drawer"); // its close-up opens
    seconds(0.6); // the key shows after the drawer opens
    ASSERT_EQ(zones->GetOpenedZoomZoneId(), "Drawer");
    ASSERT_TRUE(object("Key")->gameObject()->activeSelf());
    // The close-up is shut again, with time to finish closing, so the key is taken in the room
    // itself and flies from there.
    zones->CloseLastZoomZone(true);
    seconds(0.5);
    ASSERT_FALSE(zones->isSomethingOpened());
    tap("Key");
    // Long enough for the flight and for the appear animation to end, which the alpha check below
    // relies on.
    seconds(1.5);
    InventoryObjectCollection* key = bar->GetAssetInAssetbar("Key");
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->gameObject()->activeSelf());
    EXPECT_TRUE(key->isComplete());
    // Two objects go by the name "Key": the one in the room is now hidden, while its entry in the
    // bar is shown.
    EXPECT_FALSE(object("Key")->gameObject()->activeSelf()) << "hidden in the room after its flight";
    auto* animator = key->gameObject()->getComponent<engine::Animator>();
    ASSERT_TRUE(animator && animator->hasController());
    EXPECT_EQ(animator->currentStateInfo(0).name, "AssetAppear");
    EXPECT_FLOAT_EQ(key->gameObject()->findChild("Image")->getComponent<engine::UiImage>()->color.a, 1.0f)
        << "the appear animation has faded the key's image in";

    // The note becomes available after three taps on the painting, and the second afterwards
    // leaves time for it to appear.
    for (int i = 0; i < 3; ++i) tap("Painting");
    seconds(1);
    ASSERT_TRUE(object("Note")->gameObject()->activeInHierarchy());
    tap("Note");
    seconds(1.5);
    InventoryObjectCollection* note = bar->GetAssetInAssetbar("Note");
    // Entries are instances and carry "(Clone)" in their object names, although the bar finds them
    // as "Key" and "Note". They stand in the order they were taken, with one divider between them.
    EXPECT_EQ(contentNames(), (std::vector<std::string>{"Key(Clone)", "|", "Note(Clone)"}));
    note->gameObject()->getComponent<game::SelectableInventoryObject>()->OnPointerClickNewInput();
    EXPECT_TRUE(std::count(heard.begin(), heard.end(), "NoteRead/Normal"));
    EXPECT_EQ(bar->selected.get(), note->gameObject());

    // Pulled out of the bar, the key is the room's dragged object; its good
    // drop on the door spends its one use.
    events->inventoryDragStarted.raise(key);
    // The event is raised by hand, so no pointer or threshold is involved. The room's key, hidden
    // since its flight, comes back for the drag, and the selection moves from the note to the key.
    EXPECT_TRUE(object("Key")->gameObject()->activeSelf());
    EXPECT_EQ(bar->selected.get(), key->gameObject());
    // The drop takes the two room objects, not the bar entry; the entry is still the one that is
    // used up.
    events->interactableDroppedOn.raise(object("Key"), object("Door"));
    EXPECT_TRUE(std::count(heard.begin(), heard.end(), "DoorUnlocked/Normal"));
    EXPECT_FALSE(key->gameObject()->activeSelf()) << "used up";
    EXPECT_FALSE(bar->selected);
    // The divider goes along with the key, since a single item has nothing to be parted from.
    EXPECT_EQ(contentNames(), std::vector<std::string>{"Note(Clone)"});
}

} // namespace
