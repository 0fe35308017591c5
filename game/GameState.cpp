/*
 * Keeps the list of state owners that resetGameState walks; each owner adds itself on
 * construction.
 */
#include "game/GameState.h"

namespace game {

namespace {
// A function-local static is built on first use, so owners that are globals in different
// translation units can register in whatever order they are initialised.
std::vector<StateOwnerBase*>& owners() {
    static std::vector<StateOwnerBase*> list;
    return list;
}
} // namespace

StateOwnerBase::StateOwnerBase(std::string_view name) : name_(name) { owners().push_back(this); }

const std::vector<StateOwnerBase*>& stateOwners() { return owners(); }

void resetGameState() {
    for (StateOwnerBase* owner : owners()) owner->reset();
}

} // namespace game
