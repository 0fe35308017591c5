#pragma once
// One piece of the drag-and-swap design. `currentID` is the id of the place
// it stands on (ids travel with places: two swapped pieces exchange them);
// it is on position when `finalIDs` holds that id. Its own sprite renderer
// and collider (box or circle) are found when it starts; `spriteRenderer` is
// an optional second renderer sorted with it, `selectedState` an optional
// frame shown while it is held. `positiveFeedback`, when set, is shown while
// the piece is on position (ShowFeedback).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <vector>

namespace game {

class SwapPiece : public engine::Behaviour {
public:
    int currentID = 0;
    std::vector<int> finalIDs;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::Handle<engine::GameObject> positiveFeedback;
    engine::Handle<engine::GameObject> selectedState;
    int ownOrderOffset = 0; // its own renderer sorts this much above `spriteRenderer`

    void start() override;
    void SetMySpriteRendererOrder(int index);
    bool isOnPos() const;
    // Shows `positiveFeedback` exactly while on position.
    void ShowFeedback();
    // Takes the piece out of play: its collider is disabled.
    void OpenPoklopac();
    // Shows or hides the selection frame, when the piece has one.
    void SelectedState(bool shown);

private:
    engine::Handle<engine::SpriteRenderer> mySpriteRenderer_;
    engine::Handle<engine::Collider2D> myCollider_;
};

} // namespace game
