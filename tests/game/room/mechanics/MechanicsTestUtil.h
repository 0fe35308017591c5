#pragma once
// The drag-and-drop room (DragDropFixture) with a mini-game: a root object
// named like its interactable, its mini-game marker made current on a new
// mini-game hub, and a level whose one condition is that mini-game's
// completion, heard as "<reaction>/Normal".

#include "../DragDropTestUtil.h"

#include "game/level/minigame/MinigameController.h"
#include "game/level/minigame/MinigameObject.h"

namespace mechanics_test {

using namespace dragdrop_test;

// The object's world x and y, within a thousandth.
inline void expectXY(const engine::GameObject* go, Vec2 expected, const std::string& what = {}) {
    const Vec3 p = go->transform().position();
    EXPECT_NEAR(p.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(p.y, expected.y, 1e-3) << what;
}

class MinigameRoomFixture : public DragDropFixture {
protected:
    // The mini-game's root; `minigames` and `marker` are set.
    engine::GameObject* minigameRoot(const std::string& name, const std::string& reaction) {
        load(levelWith(R"({"taskCollectionName": ")" + name + R"(", "tasks": [{"conditions": [)" +
                       cond("CompleteMiniGame", "\"" + name + "\"", reaction) + R"(]}]})"));
        minigames = add<game::MinigameController>("Minigames");
        auto* root = world().createObject(name);
        root->addComponent<game::InteractableCollection>()->interactableName = name;
        marker = root->addComponent<game::MinigameObject>();
        minigames->SetMinigame(marker);
        return root;
    }

    game::MinigameController* minigames = nullptr;
    game::MinigameObject* marker = nullptr;
};

} // namespace mechanics_test
