#pragma once
// A hand of the analog clock. While held it points straight at the finger
// (`offset` degrees taken off the pointing angle, its pivot turned in the
// world); let go, it snaps onto its hour mark inside its window (small hand
// 60..105 degrees, mark 75; big hand 280..310, mark 295; both ends inside)
// and is on position, or stays where it is, off position.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace game {

class ClockHand : public engine::Behaviour {
public:
    enum class Kazaljka { mala = 0, velika = 1 };

    Kazaljka kazaljka = Kazaljka::mala;
    engine::Handle<engine::GameObject> pivot;
    int offset = 0;
    bool onPosition = false;

    // Turns the pivot to point at the world point `w`.
    void Rotate(engine::Vec3 w);
    // Judges the hand where it was let go; true when it snapped on position.
    bool CheckPosition();
    static bool IsInRange(float number, float min, float max) { return min <= number && number <= max; }

    struct Window {
        float min, max, snap;
    };
    Window window() const;
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::ClockHand::Kazaljka, mala, velika);
