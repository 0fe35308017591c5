#pragma once
// An evidence object: in a room (under the story controller's holder, with
// a 2D box collider) a press and a release on the same such object picks it
// up; on the evidence board (`dialog` set) it is one board item. Its type,
// tab, family and room are data; evidenceID is set at pick-up.

#include "game/Constants.h"
#include "game/level/minigame/MiniGameInputController.h"
#include "game/story/StoryAssetType.h"

#include "engine/core/Handle.h"

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class StoryAssetSingleData : public MiniGameInputController {
public:
    LevelOrderType lvlOrderType = LevelOrderType::Default_Order;
    StoryAssetType assetType = StoryAssetType::None;
    Constants::Rooms country = Constants::Rooms::None;
    Constants::AssetGroup assetGroup = Constants::AssetGroup::None;
    bool dialog = false;   // a board item, not a room object
    float ico_scale = 1.f; // not read

    int evidenceID = 0;
    std::string mouseDownString; // name of the evidence object the last press hit
    engine::Handle<engine::GameObject> blockerObj;
    bool openGameplayAfter = false;

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    // Bound in scenes: the level's story, when the story is on and the room is not A1.
    void ShowStory();

    // The evidence component of a hit that has a box collider; null otherwise.
    static StoryAssetSingleData* FromHit(const engine::RaycastHit2D& hit);
};

} // namespace game
