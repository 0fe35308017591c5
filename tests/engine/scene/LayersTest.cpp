/*
 * Checks the table of layer names: lookup in both directions, bit masks built from names,
 * renaming, and the return to the defaults.
 */
#include "engine/log/Log.h"
#include "engine/scene/Layers.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The names are static state shared by the whole program, so they are reset on both sides of a
// test and no renamed layer leaks into another one.
struct LayersFixture : ::testing::Test {
    LayersFixture() { Layers::reset(); }
    ~LayersFixture() override { Layers::reset(); }
};

} // namespace

TEST_F(LayersFixture, DefaultNamesBothWays) {
    const std::pair<int, const char*> defaults[] = {
        {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
    for (auto [layer, name] : defaults) {
        EXPECT_EQ(Layers::layerToName(layer), name);
        EXPECT_EQ(Layers::nameToLayer(name), layer);
    }
    // Layer 3 is valid but unnamed, 32 and -1 are out of range; the answer is the same empty name.
    EXPECT_EQ(Layers::layerToName(3), "");
    EXPECT_EQ(Layers::layerToName(32), "");
    EXPECT_EQ(Layers::layerToName(-1), "");
    EXPECT_EQ(Layers::nameToLayer("ui"), -1) << "names are case-sensitive";
    EXPECT_EQ(Layers::nameToLayer(""), -1) << "unnamed layers are not found by the empty name";
}

TEST_F(LayersFixture, NamingAndMasks) {
    EXPECT_TRUE(Layers::setName(8, "Doors"));
    EXPECT_TRUE(Layers::setName(31, "Last"));
    EXPECT_EQ(Layers::nameToLayer("Doors"), 8);
    // Bit n stands for layer n: 5 and 8 give 32 + 256 = 288.
    EXPECT_EQ(Layers::mask({"UI", "Doors"}), (1u << 5) | (1u << 8));
    EXPECT_EQ(Layers::mask(std::vector<std::string>{"Last", "Default"}), (1u << 31) | 1u);

    LogCapture capture;
    EXPECT_EQ(Layers::mask({"Water", "Lava"}), 1u << 4) << "unknown names are left out";
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "Lava"));
    EXPECT_FALSE(Layers::setName(32, "Beyond"));
    EXPECT_TRUE(capture.contains(LogLevel::Error, "out of range"));

    // An empty name clears the layer's name.
    EXPECT_TRUE(Layers::setName(8, ""));
    EXPECT_EQ(Layers::nameToLayer("Doors"), -1);
    Layers::setName(5, "Overlay");
    Layers::reset();
    EXPECT_EQ(Layers::nameToLayer("UI"), 5);
    EXPECT_EQ(Layers::nameToLayer("Last"), -1);
}
