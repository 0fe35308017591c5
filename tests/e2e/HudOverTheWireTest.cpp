// The room's HUD as a first start shows it, over the wire: the evidence
// counter reads its count before any pick-up, and the inventory bar's scroll
// arrows stay hidden while its items fit.
#include "DriverErrors.h"
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string textOf(driver::CorvaneTestClient& client, const std::string& id) {
    for (const auto& o : client.GetObjectTree().objects)
        if (o.id == id) return o.displayText;
    return "<none>";
}

TEST(HudOverTheWire, TheEvidenceCounterReadsItsCountAndTheBarsArrowsHideWhileItsItemsFit) {
    e2e::WireGame wire;
    ASSERT_TRUE(wire.client);
    driver::CorvaneTestClient& client = *wire.client;
    ASSERT_NO_THROW(client.WaitForObject("EvidenceCounter", 20000)) << "the HUD did not show its evidence counter";
    std::string counter = textOf(client, "EvidenceCounterText");
    for (int i = 0; i < 50 && counter != "0/16"; ++i) {
        client.Wait(100);
        counter = textOf(client, "EvidenceCounterText");
    }
    EXPECT_EQ(counter, "0/16") << "the counter is read before the first pick-up";
    for (const char* arrow : {"AssetBarArrowUp", "AssetBarArrowDown"})
        EXPECT_EQ(e2e::errorCodeOf([&] { client.AssertNotVisible(arrow); }), "<no error>")
            << arrow << " shows with nothing to scroll";
    EXPECT_EQ(wire.stop(), 0);
}

} // namespace
