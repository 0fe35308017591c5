// The content loading helpers: look-up by label, one-at-a-time
// instantiation, the reference list component and the self-destruct.
#include "support/LevelTestUtil.h"

#include "game/level/content/AddressableLocationLoader.h"
#include "game/level/content/AssetRefLoader.h"
#include "game/level/content/AssetRefObjectData.h"
#include "game/level/content/CreateAddressablesLoader.h"
#include "game/level/content/SelfDestruct.h"

using namespace level_test;
using engine::GameObject;
using engine::Handle;

// Checks the helpers that turn catalogue labels and addresses into located entries and live
// objects, against a small catalogue of four templates. Each loading helper returns an
// asynchronous operation and fills a shared list handed to it, so a test starts the operation,
// runs frames through until, and only then reads the list. The last two tests drive components
// instead, which need only time to pass.
class ContentHelpersTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        writeContent("props/lamp.json",
                     R"({"name": "Lamp", "components": [{"type": "AddressablesHolder", "fields": {"type": "Environment"}}]})");
        writeContent("props/desk.json", R"({"name": "Desk"})");
        writeContent("props/chair.json", R"({"name": "Chair"})");
        // Props/Broken points at a file that is never written, so creating it fails; its separate
        // label keeps it out of the look-up for Props.
        writeContent("catalogue.json", R"({"entries": [
            {"address": "Props/Lamp", "file": "props/lamp.json", "type": "template", "labels": ["Props"]},
            {"address": "Props/Desk", "file": "props/desk.json", "type": "template", "labels": ["Props"]},
            {"address": "Props/Broken", "file": "props/none.json", "type": "template", "labels": ["Broken"]},
            {"address": "Props/Chair", "file": "props/chair.json", "type": "template", "labels": ["Props"]}]})");
        startEngine();
    }
    template <class T>
    using List = std::shared_ptr<std::vector<Handle<T>>>;
    template <class T>
    static List<T> list() {
        return std::make_shared<std::vector<Handle<T>>>();
    }
    // Gives up after 60 frames without failing the test, so callers check the outcome or the list
    // size themselves.
    void until(const engine::AsyncOperation<>& op) {
        for (int i = 0; i < 60 && !op.isDone(); ++i) frames(1);
    }
};

TEST_F(ContentHelpersTest, LocationsOfALabelAreAppendedInCatalogueOrder) {
    auto locations = std::make_shared<std::vector<engine::ContentLocation>>();
    // An entry already in the list must survive: one earlier plus three labelled Props makes four,
    // with Lamp at index 1 and Chair at index 3.
    engine::ContentLocation earlier;
    earlier.address = "Earlier";
    locations->push_back(earlier);
    auto op = game::AddressableLocationLoader::GetAll("Props", locations);
    until(op);
    ASSERT_TRUE(op.succeeded());
    ASSERT_EQ(locations->size(), 4u);
    EXPECT_EQ((*locations)[1].address, "Props/Lamp");
    EXPECT_EQ((*locations)[3].address, "Props/Chair");
}

TEST_F(ContentHelpersTest, InstancesComeInListOrderAsTheRequestedType) {
    std::vector<engine::ContentLocation> located;
    // This order differs from the catalogue's Lamp, Desk, Chair, so the order of the instances can
    // only come from the list.
    for (const char* address : {"Props/Chair", "Props/Lamp", "Props/Desk"})
        located.push_back(*engine->content().find(address));
    auto objects = list<GameObject>();
    auto op = game::CreateAddressablesLoader::ByLoadedAddress<GameObject>(located, objects);
    until(op);
    ASSERT_TRUE(op.succeeded());
    ASSERT_EQ(objects->size(), 3u);
    EXPECT_EQ((*objects)[0]->name(), "Chair(Clone)");
    EXPECT_EQ((*objects)[1]->name(), "Lamp(Clone)");
    EXPECT_EQ((*objects)[2]->name(), "Desk(Clone)");
    EXPECT_EQ((*objects)[0]->parent(), nullptr);

    auto holders = list<game::AddressablesHolder>();
    auto typed = game::AssetRefLoader::CreateAssetsAddToList<game::AddressablesHolder>(
        {{"Props/Desk"}, {"Props/Lamp"}}, holders);
    until(typed);
    ASSERT_EQ(holders->size(), 2u);
    EXPECT_FALSE((*holders)[0]); // Desk has no holder: an empty entry
    ASSERT_TRUE((*holders)[1]);
    EXPECT_EQ((*holders)[1]->type, game::AddressablesHolder::AddressableType::Environment);
}

TEST_F(ContentHelpersTest, AFailureFailsTheListAndKeepsWhatWasMadeBefore) {
    auto objects = list<GameObject>();
    // The broken reference sits in the middle: Desk, made before it, stays in the list, and Chair,
    // after it, is never made.
    auto op = game::AssetRefLoader::CreateAssetsAddToList<GameObject>(
        {{"Props/Desk"}, {"Props/Broken"}, {"Props/Chair"}}, objects);
    until(op);
    EXPECT_FALSE(op.succeeded());
    ASSERT_EQ(objects->size(), 1u);
    EXPECT_EQ((*objects)[0]->name(), "Desk(Clone)");
    // Extra frames give a late Chair the chance to turn up after the operation has already failed.
    frames(5);
    EXPECT_EQ(world().find("Chair(Clone)"), nullptr);

    auto single = list<GameObject>();
    auto one = game::AssetRefLoader::CreateAssetAddToList<GameObject>({"Props/Lamp"}, single);
    until(one);
    EXPECT_TRUE(one.succeeded());
    EXPECT_EQ(single->size(), 1u);
}

TEST_F(ContentHelpersTest, AssetRefObjectDataBuildsItsReferencesWhenItStarts) {
    auto* data = add<game::AssetRefObjectData>("Spawner");
    // The empty second reference adds no entry, so two objects result: Desk from the list, then
    // Chair from the single reference.
    data->_references = {{"Props/Desk"}, {}};
    data->_sqrARef = {"Props/Chair"};
    frames(10);
    ASSERT_EQ(data->_completedObj.size(), 2u);
    EXPECT_EQ(data->_completedObj[0]->name(), "Desk(Clone)");
    EXPECT_EQ(data->_completedObj[1]->name(), "Chair(Clone)");
}

TEST_F(ContentHelpersTest, SelfDestructRemovesItsObjectAfterItsDelay) {
    auto* bomb = add<game::SelfDestruct>("Bomb");
    bomb->destroyAfterSeconds = 0.5f;
    // The component dies with its object, so the test watches a handle, which turns false on
    // destruction. It is checked at 0.4 s and 0.6 s, either side of the 0.5 s delay.
    Handle<GameObject> object(bomb->gameObject());
    seconds(0.4);
    EXPECT_TRUE(object);
    seconds(0.2);
    EXPECT_FALSE(object);
}
