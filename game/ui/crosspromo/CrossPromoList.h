#pragma once
// A shown list of the promoted apps: each time it is enabled, field i shows
// entry i of the cross-promotion controller's list (the list the remote
// "cross_promo" document overwrote), and the fields beyond the list are
// hidden. Without a controller every field is hidden.

#include "game/ui/crosspromo/CrossPromoSingleField.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class CrossPromoList : public engine::Behaviour {
public:
    std::vector<engine::Handle<CrossPromoSingleField>> fields;

    void onEnable() override;
    // Fills `rows` from the controller's list now: row i gets entry i and is
    // set up, the rows beyond the list are hidden; the rows left showing.
    static int Fill(const std::vector<engine::Handle<CrossPromoSingleField>>& rows);
};

} // namespace game
