#pragma once
// Process-wide values of the test automation: the registered game adapters,
// the adapter types discovery may create, the test id map, and the game
// adapter's routine runner and its press-by-name retry state. Main thread
// only; resetGameState puts each back to the value written here.

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "game/GameState.h"

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace game::testing {

class CorvaneTestId;
class TestCoroutineRunner;
class IGameAdapter;

// An adapter type that discovery can create: its name, exact type and maker.
struct AdapterType {
    std::string name;
    const std::type_info* type = nullptr;
    std::shared_ptr<IGameAdapter> (*create)() = nullptr;
    bool operator==(const AdapterType& o) const { return name == o.name && *type == *o.type && create == o.create; }
};

// Where screenshots come from: the last frame drawn, set by the application.
struct FrameCapture {
    std::function<std::optional<engine::Image>()> capture;
    bool operator==(const FrameCapture& o) const { return static_cast<bool>(capture) == static_cast<bool>(o.capture); }
};

struct TestingStatics {
    std::vector<std::shared_ptr<IGameAdapter>> adapters; // registration order; the first is current
    std::vector<AdapterType> adapterTypes;               // discovery's table, in the order added
    std::map<std::string, engine::Handle<CorvaneTestId>, std::less<>> testIds;
    engine::Handle<TestCoroutineRunner> coroutineRunner; // made on first use
    // Press by name: "pending" while a retry runs, then "true" or "false".
    bool retryInProgress = false;
    std::string retryResult = "true";
    std::string retryObjectId;
    engine::RoutineHandle activeRetryRoutine;
    FrameCapture frameCapture;

    bool operator==(const TestingStatics&) const = default;
};

inline StateOwner<TestingStatics> testingStatics{"testing"};

} // namespace game::testing
