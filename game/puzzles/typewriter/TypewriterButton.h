#pragma once
// A key of the typewriter: `ID` is the tilting needle it moves (0 to 4),
// `right` its row. Its first child is its pressed look, shown from Press to
// Release; Release also fires "pieceRelease". A key without a child does
// nothing.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class TypewriterButton : public engine::Behaviour {
public:
    int ID = 0;
    bool right = false;

    void start() override;
    void Press();
    void Release();

private:
    engine::Handle<engine::GameObject> pressObj_;
};

} // namespace game
