#pragma once
// The gramophone's knob: it points straight at the finger (less `offset`
// degrees) while dragged. At a release it snaps onto the first of three
// coloured marks whose window holds its angle, yellow (345..15, snap 0), red
// (40..70, snap 55) and blue (295..325, snap 310), lights that mark's lamp
// and enters its colour; between the marks nothing is entered. The entries
// are judged in groups of three: red, yellow, blue raises
// `checkFinishEvent`; any other three marks hide the lamps and start over.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace game {

class Room_H4_GramophoneKnob : public engine::Behaviour {
public:
    int counter = 0;      // marks reached since the lamps were last cleared
    int offset = 0;       // degrees taken off the pointing angle
    engine::Vec3 currentRotation{};
    engine::Handle<engine::GameObject> zelena1; // lamp of yellow
    engine::Handle<engine::GameObject> zelena2; // lamp of blue
    engine::Handle<engine::GameObject> zelena3; // lamp of red
    engine::Event<> checkFinishEvent;

    static constexpr const char* kYellow = "zuta";
    static constexpr const char* kRed = "crvena";
    static constexpr const char* kBlue = "plava";

    void Rotate(engine::Vec2 screenPos);
    // Snaps onto the mark whose window holds the angle and enters it.
    void CheckPosition();
    // Judges the entries; raises `checkFinishEvent` on the wanted order.
    void CheckFinish();
    // The knob's z angle in [0, 360).
    float Angle() const;
    bool solved() const { return finished_; }
    const std::vector<std::string>& entries() const { return current_; }
    static bool IsInRange(float number, float min, float max) { return min <= number && number <= max; }

private:
    void Enter(const char* colour, float snap, engine::GameObject* lamp);

    bool finished_ = false;
    std::vector<std::string> current_{"", "", ""};
    const std::vector<std::string> wanted_{kRed, kYellow, kBlue};
};

} // namespace game
