#pragma once
// Process-wide values of the test automation: the registered game adapters,
// the adapter types discovery may create, and the test id map. Main thread
// only; resetGameState puts each back to the value written here.

#include "engine/core/Handle.h"
#include "game/GameState.h"

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace game::testing {

class CorvaneTestId;
class IGameAdapter;

// An adapter type that discovery can create: its name, exact type and maker.
struct AdapterType {
    std::string name;
    const std::type_info* type = nullptr;
    std::shared_ptr<IGameAdapter> (*create)() = nullptr;
    bool operator==(const AdapterType& o) const { return name == o.name && *type == *o.type && create == o.create; }
};

struct TestingStatics {
    std::vector<std::shared_ptr<IGameAdapter>> adapters; // registration order; the first is current
    std::vector<AdapterType> adapterTypes;               // discovery's table, in the order added
    std::map<std::string, engine::Handle<CorvaneTestId>, std::less<>> testIds;

    bool operator==(const TestingStatics&) const = default;
};

inline StateOwner<TestingStatics> testingStatics{"testing"};

} // namespace game::testing
