#pragma once
// A slot of the tile box, on an object with a 2D collider: `currentPiece`
// is the tile in it (none: the empty slot), `correctPiece` the tile that
// belongs in it (none: it must end empty), and `whereCanGo` the slots from
// which a tile may slide into it.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class BoxSlot : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> currentPiece;
    engine::Handle<engine::GameObject> correctPiece;
    std::vector<engine::Handle<BoxSlot>> whereCanGo;

    bool canGoTo(const BoxSlot* slot) const;
    bool isOnPlace() const { return currentPiece.get() == correctPiece.get(); }
};

} // namespace game
