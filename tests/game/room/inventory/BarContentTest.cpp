// The bar fixture and Room A1's bar items as data: every reference resolves,
// and the loader puts each item straight under the bar's content, where the
// input front end looks for bar items.
#include "InventoryTestUtil.h"

#include "game/level/AddressablesHolder.h"
#include "game/level/LevelManager.h"

using namespace inventory_test;

namespace {

// Checks the shipped item files twice over: first as plain JSON run through the scene loader's
// checker, then as live objects that a level loader puts into the fixture's bar. The second test
// follows those objects through loading, activation, adding, selection and the destruction of the
// level, so each block depends on the state left by the one before.
fs::path shipped() { return fs::path(DESKBOUND_SOURCE_DIR) / "content"; }

TEST(BarContentFiles, TheBarFixtureAndRoomA1sItemsLoadWithoutProblems) {
    // A plain TEST has no fixture behind it, so the game's types are registered here, before the
    // first file is checked.
    game::registerGameTypes();
    for (const fs::path& file : {barFixturePath(), shipped() / "rooms/a1/AssetBarAssets/Key.json",
                                 shipped() / "rooms/a1/AssetBarAssets/Note.json"}) {
        const auto problems = engine::SceneLoader::check(file);
        // ADD_FAILURE does not stop the test, so a single run reports the problems of all three
        // files.
        for (const auto& p : problems) ADD_FAILURE() << file << ": " << p.path << ": " << p.message;
    }
}

class BarContentTest : public BarFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp runs, so that the path is already in place while the fixture
        // builds itself.
        shippedContent = shipped();
        BarFixture::SetUp();
    }
};

TEST_F(BarContentTest, RoomA1sItemsAreLoadedStraightUnderTheBarContent) {
    auto* loader = add<game::LevelManager>("Loader");
    // The bar's own content object serves as the loader's holder, which is why loaded items become
    // its direct children.
    loader->holders.emplace_back(content->getComponent<game::AddressablesHolder>());
    loader->singleLevel = makeLevel("A1");
    loader->LoadLevel(game::LevelManager::TypeOfLoading::Entry);
    // Loading may span several frames. The loop ends as soon as two children exist, and the
    // assertion below turns a timeout after 300 frames into a failure.
    for (int i = 0; i < 300 && content->childCount() < 2; ++i) frames(1);
    ASSERT_EQ(content->childCount(), 2u);
    std::vector<std::string> names;
    for (engine::GameObject* child : content->children()) {
        auto* entry = child->getComponent<InventoryObjectCollection>();
        ASSERT_TRUE(entry) << child->name();
        EXPECT_EQ(child->parent()->name(), "Content");
        EXPECT_FALSE(child->activeSelf()) << "hidden until collected";
        names.push_back(entry->interactableName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Key", "Note"}));

    bar->Setup();
    // Added in the reverse of the loaded order, so the result below shows that the bar follows the
    // order of adding. Lookup goes by interactableName, while the listed object names carry
    // "(Clone)".
    for (const char* name : {"Note", "Key"}) {
        InventoryObjectCollection* entry = bar->GetAssetInAssetbar(name);
        bar->ActivateAssetInAssetBar(entry->gameObject(), false);
        bar->AddAsset(entry->gameObject());
    }
    EXPECT_EQ(contentNames(), (std::vector<std::string>{"Note(Clone)", "|", "Key(Clone)"}));
    EXPECT_TRUE(bar->GetAssetInAssetbar("Key")->gameObject()->getComponent<game::DraggableInventoryObject>());

    // Selecting moves the frame under the selected item, so destroying the level's items would
    // take the frame along unless it is moved out first.
    bar->Select(bar->GetAssetInAssetbar("Key")->gameObject(), true);
    ASSERT_EQ(frame()->gameObject()->parent(), bar->selected.get());
    loader->DestroyCurrent();
    frames(1);
    EXPECT_TRUE(frame()) << "the selection frame is parked, not destroyed with the items";
}

} // namespace
