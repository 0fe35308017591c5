#pragma once
// A test tube of Room J2: `ID` is its place in the mixer's counts. Its
// renderer is the first sprite renderer below it, found when it starts.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class Room_J2_TestTube : public engine::Behaviour {
public:
    int ID = 0;

    void start() override;
    void SetMySpriteRendererOrder(int index);

private:
    engine::Handle<engine::SpriteRenderer> mySpriteRenderer_;
};

} // namespace game
