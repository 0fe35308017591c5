// The adapter registry: order, the current adapter, discovery from the type
// table and what each call logs.
#include "engine/log/Log.h"
#include "game/GameState.h"
#include "game/testing/adapters/AdapterRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using game::testing::AdapterRegistry;
using game::testing::IGameAdapter;

namespace {

std::vector<std::string>& calls() {
    static std::vector<std::string> c; // test-only record of adapter calls
    return c;
}

template <int N>
class NamedAdapter : public IGameAdapter {
public:
    std::string gameName() const override { return "Game" + std::to_string(N); }
    void initialize() override { calls().push_back(gameName() + " init"); }
    void shutdown() override {
        calls().push_back(gameName() + " shutdown");
        if (N == 3) throw std::runtime_error("shutdown failed");
    }
    game::testing::IInputReplayAdapter* getInputReplayAdapter() override { return nullptr; }
    game::testing::IReadinessAdapter* getReadinessAdapter() override { return nullptr; }
    game::testing::IIdentityAdapter* getIdentityAdapter() override { return nullptr; }
};

class Unmakeable : public NamedAdapter<9> {
public:
    Unmakeable() { throw std::runtime_error("no device"); }
};

class AdapterRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::resetGameState();
        calls().clear();
    }
    void TearDown() override { game::resetGameState(); }
    bool logged(std::string_view text) const { return capture.contains(text); }
    engine::LogCapture capture;
};

} // namespace

TEST_F(AdapterRegistryTest, TheFirstRegisteredIsCurrentAndRepeatsAreIgnored) {
    EXPECT_EQ(AdapterRegistry::current(), nullptr);
    auto first = std::make_shared<NamedAdapter<1>>();
    auto second = std::make_shared<NamedAdapter<2>>();
    AdapterRegistry::registerAdapter(nullptr);
    AdapterRegistry::registerAdapter(first);
    AdapterRegistry::registerAdapter(second);
    AdapterRegistry::registerAdapter(first); // neither initialized again nor logged
    EXPECT_EQ(AdapterRegistry::current(), first.get());
    EXPECT_EQ(AdapterRegistry::getRegisteredAdapterNames(), (std::vector<std::string>{"Game1", "Game2"}));
    EXPECT_EQ(calls(), (std::vector<std::string>{"Game1 init", "Game2 init"}));
    EXPECT_EQ(capture.count("Adapter registered: Game1"), 1u);

    AdapterRegistry::unregisterAdapter(second.get());
    NamedAdapter<4> stranger;
    AdapterRegistry::unregisterAdapter(&stranger); // not registered: no shutdown
    EXPECT_EQ(calls().back(), "Game2 shutdown");
    EXPECT_TRUE(logged("Adapter unregistered: Game2"));
    AdapterRegistry::unregisterAdapter(first.get());
    EXPECT_EQ(AdapterRegistry::current(), nullptr);
}

TEST_F(AdapterRegistryTest, DiscoveryRegistersTableTypesOnceInTableOrder) {
    AdapterRegistry::addAdapterType<NamedAdapter<1>>("NamedAdapter1");
    AdapterRegistry::addAdapterType<Unmakeable>("Unmakeable");
    AdapterRegistry::addAdapterType<NamedAdapter<2>>("NamedAdapter2");

    EXPECT_EQ(AdapterRegistry::discoverAndRegister(), 2);
    EXPECT_EQ(AdapterRegistry::getRegisteredAdapterNames(), (std::vector<std::string>{"Game1", "Game2"}));
    EXPECT_TRUE(logged("Failed to instantiate adapter Unmakeable: no device"));
    EXPECT_TRUE(logged("Discovered 2 adapter(s)."));

    EXPECT_EQ(AdapterRegistry::discoverAndRegister(), 0) << "the exact types are registered already";
    EXPECT_TRUE(logged("No game adapters found. Game-specific features will be unavailable."));
    EXPECT_EQ(AdapterRegistry::all().size(), 2u);
}

TEST_F(AdapterRegistryTest, ClearShutsEveryAdapterDownEvenWhenOneThrows) {
    AdapterRegistry::registerAdapter(std::make_shared<NamedAdapter<3>>());
    AdapterRegistry::registerAdapter(std::make_shared<NamedAdapter<1>>());
    AdapterRegistry::clear();
    EXPECT_TRUE(AdapterRegistry::all().empty());
    EXPECT_EQ(calls(), (std::vector<std::string>{"Game3 init", "Game1 init", "Game3 shutdown", "Game1 shutdown"}));
}
