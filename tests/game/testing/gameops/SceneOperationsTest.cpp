// The two-scene test operations in a room of two scenes: which objects lie on
// the scene shown (bar items always do), and a switch by the switch reaction
// when the room has no switch object.
#include "../TestingFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/hints/HintHandController.h"
#include "game/level/reactions/ReactionController.h"
#include "game/level/scenes/MultipleScenesController.h"
#include "game/level/scenes/MultipleScenesController_SingleScene.h"
#include "game/room/InteractableCollection.h"
#include "game/room/assetbar/AssetBar.h"
#include "game/room/inventory/InventoryObjectCollection.h"
#include "game/testing/operations/SceneOperations.h"

#include <gtest/gtest.h>

namespace {

using game::testing::SceneOperations;
using SceneID = game::InteractableCollection::SceneID;

// Builds a room whose first scene is shown, with handles on the first scene, the second and both.
// Each test starts from that state, so a switch made in one test does not reach another.
class SceneOperationsTest : public testing_test::TestingFixture {
protected:
    void SetUp() override {
        testing_test::TestingFixture::SetUp();
        add<game::HintHandController>("HintHand");
        add<game::ReactionController>("Reactions");
        auto* root = world().createObject("Scenes");
        scenes = root->addComponent<game::MultipleScenesController>();
        for (int i = 0; i < 2; ++i) {
            auto* s = add<game::MultipleScenesController_SingleScene>("Scene " + std::to_string(i + 1), root);
            s->sceneID = i == 0 ? SceneID::Scene_1 : SceneID::Scene_2;
            s->activeScene = i == 0;
            // The push order matters: Scene_1 lands at index 0 and Scene_2 at index 1, and
            // handle() picks its parent by these indexes.
            scenes->scenes.emplace_back(s);
        }
        handle("Lamp", SceneID::Scene_1);
        handle("Box", SceneID::Scene_2);
        // An object of both scenes still needs one parent. handle() sends only Scene_2 to index 1,
        // so the clock hangs under the first scene and counts as shown through its sceneID.
        handle("Clock", SceneID::Both);
        handle("Coin", SceneID::Scene_2);
        auto* bar = add<game::AssetBar>("Bar");
        // The bar item carries the same interactable name as the room's coin on Scene_2. This
        // overlap lets the test tell whether the bar is considered before the scene.
        auto* coin = world().createObject("Coin item", bar->gameObject())->addComponent<game::InventoryObjectCollection>();
        coin->interactableName = "Coin";
        // Forty steps of 1/60 s let about 0.67 s pass before the bar collects its assets; the
        // clock moves before each frame so that the frame sees the new time.
        for (int i = 0; i < 40; ++i) {
            clock.advance(1 / 60.0);
            frames(1);
        }
        bar->GetAssetsInAssetbarOnStart();
    }
    void handle(const std::string& name, SceneID id) {
        auto* go = world().createObject(name, scenes->scenes[id == SceneID::Scene_2 ? 1 : 0]->gameObject());
        go->addComponent<engine::BoxCollider2D>();
        auto* c = go->addComponent<game::InteractableCollection>();
        c->interactableName = name;
        c->sceneID = id;
    }
    std::string answer(const game::testing::MethodResult& r) { return r.data.value_or("<none>"); }

    game::MultipleScenesController* scenes = nullptr;
};

TEST_F(SceneOperationsTest, ObjectsOnTheOtherSceneAreOffItUntilTheSwitchReactionShowsIt) {
    EXPECT_EQ(answer(SceneOperations::IsMultiSceneActive()), "true");
    // "Nothing" names no object in the room and is still expected to count as on the current
    // scene; only an object known to lie elsewhere gives "false".
    const std::pair<const char*, bool> onFirst[] = {
        {"Lamp", true}, {"Box", false}, {"Clock", true}, {"Coin", true} /* held in the bar */, {"Nothing", true}};
    for (const auto& [name, here] : onFirst)
        EXPECT_EQ(answer(SceneOperations::IsObjectOnCurrentScene(name)), here ? "true" : "false") << name;

    EXPECT_EQ(answer(SceneOperations::SwitchSceneForObject("Lamp")), "false") << "already shown";
    // The order of the two calls matters: Lamp is asked while Scene_1 is shown, so nothing
    // switches, and Box then moves the room to Scene_2. The lines below rely on that switch.
    EXPECT_EQ(answer(SceneOperations::SwitchSceneForObject("Box")), "true") << "no switch object: the reaction";
    EXPECT_EQ(scenes->activeSceneID, SceneID::Scene_2);
    EXPECT_EQ(answer(SceneOperations::IsObjectOnCurrentScene("Box")), "true");
    EXPECT_EQ(answer(SceneOperations::IsObjectOnCurrentScene("Lamp")), "false");
}

} // namespace
