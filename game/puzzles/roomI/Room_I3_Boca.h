#pragma once
// One object of the bottle puzzle: a bottle of 4, 5 or 7 litres, the tap or
// the reset button (`tip`). A bottle holds `trenutnoLitara` litres and shows
// the fill picture of index litres - 1 of `tecnost` (none at 0); the tap and
// the reset button show nothing. HideForSeconds hides every sprite renderer
// of the object and below it for a while (the pour animation stands in).

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace engine { class GameObject; }

namespace game {

class Room_I3_Boca : public engine::Behaviour {
public:
    enum class Tip { cetiri = 0, pet = 1, sedam = 2, Slavina = 3, Reset = 4 };

    int trenutnoLitara = 0;
    std::vector<engine::Handle<engine::GameObject>> tecnost;
    Tip tip = Tip::cetiri;

    // The litres a bottle of this kind holds; 0 for the tap and the reset button.
    static int Capacity(Tip tip);
    bool isBottle() const { return Capacity(tip) > 0; }
    bool isMovable() const { return tip == Tip::cetiri || tip == Tip::pet; }

    void QuantityAdjust();
    void HideForSeconds(float seconds);
    // A hide cut short (the close-up shut) shows the bottle again.
    void onDisable() override;

private:
    engine::Routine Hide(float seconds);
    void ShowRenderers(bool on);
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::Room_I3_Boca::Tip, cetiri, pet, sedam, Slavina, Reset);
