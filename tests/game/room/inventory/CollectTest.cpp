// Collecting a room object: the tap, the rules' acceptance, the flight into
// the bar slot and the bar item that receives the unit.
#include "InventoryTestUtil.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/AddressablesHolder.h"
#include "game/level/LevelManager.h"
#include "game/room/CollectableObject.h"

using namespace inventory_test;

namespace {

// Drives collectable room objects from the tap to the bar. A JSON description is built under a
// shelf, the tap raises the events, the loaded level rules decide on acceptance, and an accepted
// object is moved under the loader's first holder and flown to its slot, where the bar item
// receives its unit. Bar items are added and the bar is set up before the tap, because the flight
// needs a slot to aim for. The other cases cover refusal, pieces of a larger item, collection
// without a tap and the choice of sound.
Json collectableJson(const std::string& name, Json position) {
    auto art = [](const std::string& n, int order, bool active) {
        return Json{{"name", n},
                    {"active", active},
                    {"components", Json::array({{{"type", "SpriteRenderer"}, {"fields", {{"order", order}}}}})}};
    };
    // The two art children differ in sorting order and active state, so a test can see both the
    // swap from RoomArt to FlyArt and the shift of each order. The collider is deliberately
    // narrow, 0.5 by 3, to exercise the minimum size.
    return {{"name", name},
            {"position", position},
            {"scale", {0.4, 0.2}},
            {"components", Json::array({{{"type", "InteractableCollection"}, {"fields", {{"interactableName", name}}}},
                                        {{"type", "CollectableObject"}},
                                        {{"type", "BoxCollider2D"}, {"fields", {{"size", {0.5, 3}}}}}})},
            {"children", Json::array({art("RoomArt", 5, true), art("FlyArt", 2, false)})}};
}

class CollectTest : public BarFixture {
protected:
    // The base SetUp comes first because the world, the camera and the events used here come from
    // it. The holder is registered with the loader, and the shelf sits below it, so that a change
    // of parent from shelf to holder is visible. Both listeners write into one list, which keeps
    // the relative order of clicked and collected.
    void SetUp() override {
        BarFixture::SetUp();
        auto* levelContent = world().createObject("LevelContent");
        levelContent->addComponent<game::InteractionController>()->interactionCamera = camera;
        holder = world().createObject("InteractableAssets", levelContent);
        holder->addComponent<game::AddressablesHolder>();
        loader = add<game::LevelManager>("Loader");
        loader->holders.emplace_back(holder->getComponent<game::AddressablesHolder>());
        shelf = world().createObject("Shelf", holder);
        shelf->transform().setPosition({1, 1, 0});
        events->interactableClicked.add([this](game::InteractableObject* o) { raised.push_back("clicked " + o->GetInteractableName()); });
        events->interactableCollected.add([this](game::InteractableObject* o) { raised.push_back("collected " + o->GetInteractableName()); });
    }
    // Builds the object under the shelf through the scene loader, then runs one frame so that its
    // components are started before a test touches them. The position is local to the shelf, which
    // stands at (1, 1, 0).
    game::CollectableObject* collectable(const std::string& name, Json position) {
        Json j = collectableJson(name, position);
        engine::SceneLoader::Options options;
        options.parent = shelf;
        auto built = engine::SceneLoader::build(world(), std::span<const Json>(&j, 1), "room", options);
        frames(1);
        return built.roots.at(0)->getComponent<game::CollectableObject>();
    }
    // Calls the handlers directly, without the input system. Press and release share one point,
    // and the true flag marks the release as a click.
    void tap(game::InteractableObject* o) {
        o->MouseDown({100, 100, 0});
        o->MouseUp({100, 100, 0}, true);
    }
    static engine::SpriteRenderer* art(game::CollectableObject* c, const char* name) {
        return c->gameObject()->findChild(name)->getComponent<engine::SpriteRenderer>();
    }

    engine::GameObject* holder = nullptr;
    engine::GameObject* shelf = nullptr;
    game::LevelManager* loader = nullptr;
    std::vector<std::string> raised;
};

struct Sample {
    engine::Vec3 position, scale;
};

TEST_F(CollectTest, ATapTheRulesAcceptFliesTheObjectIntoItsSlot) {
    // One task with a single condition: collecting "Key" is accepted and answers with the reaction
    // KeyTaken, which is looked for in the heard list below.
    load(levelWith(R"({"taskCollectionName": "A", "tasks": [{"reactionID": "KeyTaken", "conditions": [)" +
                   cond("Collected", R"("Key")", "") + R"(]}]})"));
    InventoryObjectCollection* item = addItem(itemJson("Key", Json::object(), true, true));
    bar->Setup();
    game::CollectableObject* key = collectable("Key", {2, -2, 0.5});
    auto* box = key->gameObject()->getComponent<engine::BoxCollider2D>();
    // Only the side that is too short grows: the width goes from 0.5 to 1.1, while the height of 3
    // stays.
    EXPECT_FLOAT_EQ(box->size().x, 1.1f) << "small colliders grow to stay tappable";
    EXPECT_FLOAT_EQ(box->size().y, 3.0f);
    // Taken before the tap, since the flight changes both scale and position, and the later
    // expectations are multiples of this scale.
    const engine::Vec3 original = key->transform().localScale();
    const engine::Vec3 worldBefore = key->transform().position();

    tap(key);
    EXPECT_EQ(raised, (std::vector<std::string>{"clicked Key", "collected Key"}));
    EXPECT_TRUE(std::count(heard.begin(), heard.end(), "KeyTaken/Normal"));
    ASSERT_TRUE(key->IsFlying());
    EXPECT_FALSE(key->isActive) << "never collected twice";
    EXPECT_FALSE(box->enabled());
    EXPECT_EQ(key->gameObject()->parent(), holder) << "under the first content holder";
    EXPECT_NEAR(worldBefore.z, key->transform().position().z, 1e-5f);
    EXPECT_EQ(art(key, "RoomArt")->sortingLayerName, "UI");
    // Each renderer is raised by the same 110, so their relative order survives: 5 becomes 115 and
    // 2 becomes 112.
    EXPECT_EQ(art(key, "RoomArt")->sortingOrder, 115);
    EXPECT_EQ(art(key, "FlyArt")->sortingOrder, 112) << "hidden renderers too";
    EXPECT_FALSE(art(key, "RoomArt")->gameObject()->activeSelf());
    EXPECT_TRUE(art(key, "FlyArt")->gameObject()->activeSelf());
    EXPECT_TRUE(item->gameObject()->activeSelf()) << "its bar item shows at the start of the flight";
    EXPECT_FALSE(item->hasAppeared()) << "its unit arrives at the end";

    std::vector<Sample> samples;
    for (int i = 0; i < 300 && key->gameObject()->activeSelf(); ++i) {
        // Sampled before the frame runs, so index 0 is the state right after the tap and index n
        // is the state n frames later.
        samples.push_back({key->transform().position(), key->transform().localScale()});
        frames(1);
    }
    ASSERT_FALSE(key->gameObject()->activeSelf()) << "hidden after the flight";
    // The first leg ends at the middle of the view with the object's own depth kept, so only x and
    // y are zero.
    const engine::Vec3 centre{0, 0, worldBefore.z};
    auto atCentre = [&](const Sample& s) { return engine::Vec3::distance(s.position, centre) < 1e-4f; };
    const auto first = std::find_if(samples.begin(), samples.end(), atCentre);
    ASSERT_NE(first, samples.end());
    // 1 / (4.5 * 0.8) is about 0.278 s, or 16.7 frames at 60 a second, hence 17 with one frame of
    // slack.
    EXPECT_NEAR(static_cast<double>(first - samples.begin()), 17, 1) << "the first leg takes 1 / (4.5 * 0.8) s";
    EXPECT_NEAR(first->scale.x, original.x * 2.2f, 1e-4f);
    // Searching from the back finds the last sample at the centre. Its base() points one past that
    // sample, so the difference below counts both ends: 30 frames of pulse give 31 samples.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), atCentre);
    EXPECT_NEAR(last->scale.x, original.x * 2.2f * 1.175f, 1e-4f) << "the pulse ends at 1.175 times";
    EXPECT_NEAR(static_cast<double>(last.base() - first), 31, 2) << "a half-second pulse";

    const engine::Vec3 slot = bar->GetPos(item->gameObject());
    EXPECT_NEAR(engine::Vec3::distance(key->transform().position(), slot), 0, 1e-3f);
    // The last sample predates the frame that hides the object, so the tolerance is loose. After
    // landing, the scale is exactly twice the original, 0.8 by 0.4 here.
    EXPECT_NEAR(samples.back().scale.x, 0.75f, 0.1f);
    EXPECT_NEAR(key->transform().localScale().x, original.x * 2, 1e-5f);
    EXPECT_NEAR(key->transform().localScale().y, original.y * 2, 1e-5f);

    EXPECT_TRUE(item->hasAppeared());
    EXPECT_TRUE(item->isComplete());
    auto* selectable = item->gameObject()->getComponent<game::SelectableInventoryObject>();
    // A click on the arrived item must reach both the bar's selection and the rules' selected
    // item.
    selectable->OnPointerClickNewInput();
    EXPECT_EQ(bar->selected.get(), item->gameObject());
    EXPECT_EQ(rules->selectedInventoryItem.get(), item);
}

// No level with a matching condition is loaded, so nothing accepts the object. Both events are
// still raised on each tap, and the object stays active, so the second tap behaves just like the
// first.
TEST_F(CollectTest, ATapNoConditionWantsLeavesTheObjectWhereItIs) {
    addItem(itemJson("Coin"));
    bar->Setup();
    game::CollectableObject* coin = collectable("Coin", {2, -2, 0});
    const engine::Vec3 before = coin->transform().position();
    tap(coin);
    tap(coin);
    EXPECT_EQ(raised, (std::vector<std::string>{"clicked Coin", "collected Coin", "clicked Coin", "collected Coin"}));
    frames(30);
    EXPECT_TRUE(coin->isActive);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_FALSE(coin->IsFlying());
    EXPECT_EQ(coin->gameObject()->parent(), shelf);
    EXPECT_NEAR(engine::Vec3::distance(coin->transform().position(), before), 0, 1e-6f);
    EXPECT_EQ(art(coin, "RoomArt")->sortingOrder, 5);
    EXPECT_FALSE(bar->GetAssetInAssetbar("Coin")->gameObject()->activeSelf());
}

TEST_F(CollectTest, CollectingAPieceShowsItsParentAndThePieceAfterItsFlight) {
    load(levelWith(R"({"taskCollectionName": "A", "tasks": [{"conditions": [)" +
                   cond("Collected", R"("Piece1")", "") + R"(]}]})"));
    // The map needs two units and has two pieces as children. Collecting one raises its
    // completeIndex to 1, which leaves it incomplete.
    Json parent = itemJson("Map", {{"completeIndex", 2}});
    parent["children"].push_back(itemJson("Piece1"));
    parent["children"].push_back(itemJson("Piece2"));
    InventoryObjectCollection* map = addItem(parent);
    bar->Setup();
    game::CollectableObject* piece = collectable("Piece1", {2, -2, 0});
    tap(piece);
    InventoryObjectCollection* entry = bar->GetAssetInAssetbar("Piece1");
    EXPECT_TRUE(map->gameObject()->activeSelf());
    EXPECT_FALSE(entry->gameObject()->activeSelf()) << "the piece waits for its unit";
    // Long enough to outlast the whole flight, at whose end the piece is shown and counted.
    seconds(2);
    EXPECT_TRUE(entry->gameObject()->activeSelf());
    EXPECT_EQ(map->completeIndex, 1);
    EXPECT_FALSE(map->isComplete());
}

TEST_F(CollectTest, AutomaticAndInPlaceCollectionsNeedNoTap) {
    load(levelWith(R"({"taskCollectionName": "A", "tasks": [{"conditions": [)" +
                   cond("Collected", R"("Coin")", "CoinTaken") + R"(]}]})"));
    InventoryObjectCollection* coinItem = addItem(itemJson("Coin"));
    InventoryObjectCollection* stampItem = addItem(itemJson("Stamp"));
    bar->Setup();
    game::CollectableObject* coin = collectable("Coin", {2, -2, 0});
    // Starts hidden to show that AutoCollect activates the object itself before collecting it.
    coin->gameObject()->setActive(false);
    coin->AutoCollect();
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    EXPECT_EQ(take(), std::vector<std::string>{"CoinTaken/Normal"});
    // The flag is static and shared by all collections, so it must be down again once the call
    // returns, or later taps would count as automatic.
    EXPECT_FALSE(game::SingleLevelController::autoCollect);
    EXPECT_TRUE(coin->IsFlying());
    seconds(2);
    EXPECT_TRUE(coinItem->hasAppeared());

    game::CollectableObject* stamp = collectable("Stamp", {-2, -2, 0});
    const engine::Vec3 before = stamp->transform().position();
    // The loaded rules name only Coin, so Stamp reaches the bar here without a matching condition.
    // It changes parent but keeps its world position.
    stamp->ShowInAssetbar();
    EXPECT_TRUE(stampItem->hasAppeared()) << "at once, without a flight";
    EXPECT_FALSE(stamp->IsFlying());
    EXPECT_FALSE(stamp->isActive);
    EXPECT_TRUE(stamp->gameObject()->activeSelf()) << "neither moved nor hidden";
    EXPECT_NEAR(engine::Vec3::distance(stamp->transform().position(), before), 0, 1e-5f);
    EXPECT_EQ(stamp->gameObject()->parent(), holder);
    EXPECT_EQ(contentNames(), (std::vector<std::string>{"Coin", "|", "Stamp"}));
}

TEST_F(CollectTest, ThePickupSoundFollowsTheChosenSoundTheMaterialAndTheKeysName) {
    // With no override set, the name "Kljuc" alone selects the key sound.
    game::CollectableObject* c = collectable("Kljuc", {0, 0, 0});
    EXPECT_EQ(c->CollectSoundName(false, 0), std::optional<std::string>("Key_AB_Pickup"));
    c->overrideCollectSound = true;
    c->overrideSound = "Door_Knock";
    EXPECT_EQ(c->CollectSoundName(false, 0), std::optional<std::string>("Door_Knock"));
    c->soundType = game::CollectableObject::CollectSoundType::Metal;
    // The material sound wins over the chosen one when the object flies. The index counts from
    // zero and the sound names from one, so 2 gives the suffix 3.
    EXPECT_EQ(c->CollectSoundName(false, 2), std::optional<std::string>("Sprite_Anim_Metal_3"));
    EXPECT_EQ(c->CollectSoundName(true, 2), std::optional<std::string>("Door_Knock")) << "in place: the chosen sound";
    // The sound and the material stay set, yet neither is used once this flag is off. "Kljuc2"
    // does not match the key's name either, so no sound name is left to return.
    c->overrideCollectSound = false;
    c->gameObject()->getComponent<game::InteractableCollection>()->interactableName = "Kljuc2";
    EXPECT_EQ(c->CollectSoundName(false, 0), std::nullopt) << "the sound manager's own pickup sound";
}

} // namespace
