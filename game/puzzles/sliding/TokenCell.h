#pragma once
// A cell of the token board: a token standing here may move to the cells of
// `youCanMoveToPositions`.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace game {

class TokenCell : public engine::Behaviour {
public:
    std::vector<engine::Handle<TokenCell>> youCanMoveToPositions;

    bool leadsTo(const TokenCell* cell) const;
};

} // namespace game
