#pragma once
// A marker of the find-a-pair puzzle: `Id` is its own number and `pairId`
// its partner's. Shown (MoveToCenter) it travels from `pos1` to `pos2` over
// `duration` with its `cardImage` shown at once; reset (ResetPos) it travels
// back from `pos2` to `pos1` with the picture hidden at once. `completed`
// once its pair is found.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace game {

class PairMarker : public engine::Behaviour {
public:
    int Id = 0;
    int pairId = 0;
    engine::Handle<engine::GameObject> pos1;
    engine::Handle<engine::GameObject> pos2;
    float duration = 0.5f;
    engine::Handle<engine::GameObject> cardImage;
    bool completed = false;

    void MoveToCenter();
    void ResetPos();
    void SetImage(bool shown);

private:
    engine::Routine Travel(engine::Vec3 from, engine::Vec3 to, float seconds);
    static engine::Vec3 at(const engine::Handle<engine::GameObject>& point);

    engine::RoutineHandle travel_;
};

} // namespace game
