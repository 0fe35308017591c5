#pragma once
// The place-reward bubbles: the bundle of place 1, 2, 3 or 4 and below with
// its place image, shown by moving the bubble to this object's height and
// firing its animator's "open".

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class UiText;
} // namespace engine

namespace game {

class LeaderboardPresentReward : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> bubbleAnimation; // an animator and two children
    engine::Handle<engine::UiText> coinsReward, hintsReward, skipsReward;
    engine::Handle<engine::GameObject> coinsRewardHolder, hintsRewardHolder, skipsRewardHolder;
    engine::Handle<engine::GameObject> Image1stPlace, Image2ndPlace, Image3rdPlace, ImageNthPlace;

    void ShowGoldBubble();
    void ShowSilverBubble();
    void ShowBronzeBubble();
    void ShowNthBubble();
    void SetupGoldReward() { setupReward(1, Image1stPlace); }
    void SetupSilverReward() { setupReward(2, Image2ndPlace); }
    void SetupBronzeReward() { setupReward(3, Image3rdPlace); }
    void SetupNthReward() { setupReward(4, ImageNthPlace); }
    void ShowBubble();
    void HideBubble();
    void PickUpReward() { HideBubble(); }
    void DeactivateImages();

private:
    void setupReward(int place, const engine::Handle<engine::GameObject>& image);
};

} // namespace game
