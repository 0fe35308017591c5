#pragma once
// A book of the bookshelf, on an object with a box collider: it stands on
// place `currentPosition` and belongs on place `flagID`. Its selected look is
// the bool "state" of its animator, when it has one, and `selectedLook`
// shown, when set.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class ShelfBook : public engine::Behaviour {
public:
    int currentPosition = 0;
    int flagID = 0;
    engine::Handle<engine::GameObject> selectedLook;

    void Select() { ShowSelected(true); }
    void Deselect() { ShowSelected(false); }
    int GetRenderOrder() const;
    void SetRenderOrder(int order);
    // The box collider on or off (off while the book moves).
    void Holding(bool on);

    bool selected() const { return selected_; }

private:
    void ShowSelected(bool on);

    bool selected_ = false;
};

} // namespace game
