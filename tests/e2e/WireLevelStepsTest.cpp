// The step events of played rooms over the wire: Room A1 played from the
// first start and Room A2 after it, through their finish dialogs. Each
// room's task reactions go out as "level_details" steps of that room, each
// once and the room's finish last; the first room's done dialog,
// pressed on, sends its first-time-user step.
#include "WirePlayOrder.h"
#include "WireRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Sent {
    std::string event;
    e2e::Json parameters;
};

std::vector<Sent> sent(const std::filesystem::path& file) {
    std::vector<Sent> out;
    std::ifstream in(file);
    for (std::string text; std::getline(in, text);) {
        const e2e::Json line = e2e::Json::parse(text, nullptr, false);
        if (line.is_object() && line.contains("event"))
            out.push_back({line["event"], line.value("parameters", e2e::Json::object())});
    }
    return out;
}

std::vector<std::string> stepsOf(const std::vector<Sent>& events, const std::string& room) {
    std::vector<std::string> steps;
    for (const Sent& e : events)
        if (e.event == "level_details" && e.parameters.value("level_name", "") == room)
            steps.push_back(e.parameters.value("level_step", ""));
    return steps;
}

TEST(WireLevelSteps, PlayedRoomsSendEachStepOnceAndTheFirstRoomsDoneDialogItsFirstTimeStep) {
    e2e::WireGame wire(true, e2e::Pacing::Unpaced);
    ASSERT_TRUE(wire.client) << "the test server did not start";
    e2e::Client& client = *wire.client;
    client.CallMethod("AdapterRegistry", "DiscoverAndRegister");
    const e2e::Walkthrough a1 = e2e::readWalkthrough("A1"), a2 = e2e::readWalkthrough("A2");
    ASSERT_TRUE(a1.problems.empty() && a2.problems.empty());
    ASSERT_NO_THROW(client.WaitForObject(e2e::firstObjectOf(a1), 30000)) << "Room A1 did not come up";
    e2e::closePopUps(client);
    ASSERT_NO_FATAL_FAILURE(e2e::playSteps(client, a1));
    e2e::expectStoredFinish(client, "A1");
    ASSERT_TRUE(e2e::goOnAfterFinish(client, e2e::goneMarkOf(a1, "A2"), e2e::firstObjectOf(a2)))
        << "Room A1 stays; dialog buttons showing:" << e2e::dialogButtons(client);
    e2e::closePopUps(client);
    ASSERT_NO_FATAL_FAILURE(e2e::playSteps(client, a2));
    e2e::expectStoredFinish(client, "A2");
    client.Wait(500); // the last step leaves a frame later
    ASSERT_EQ(wire.stop(), 0);

    const std::vector<Sent> events = sent(wire.data.path() / "analytics.jsonl");
    // Each of Room A1's tasks once, whatever order the play met them in, its finish last.
    const std::vector<std::string> a1Steps{"details_A_1_01_keytaken",      "details_A_1_02_drawerdone",
                                           "details_A_1_03_paintingdone",  "details_A_1_04_dossieropened",
                                           "details_A_1_05_dossierread",   "details_A_1_06_dooropened",
                                           "details_A_1_07_roomsolved"};
    std::vector<std::string> seen = stepsOf(events, "A1");
    EXPECT_EQ(seen.size(), a1Steps.size()) << ::testing::PrintToString(seen);
    for (const std::string& step : a1Steps)
        EXPECT_EQ(std::count(seen.begin(), seen.end(), step), 1) << step << " in " << ::testing::PrintToString(seen);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "details_A_1_07_roomsolved") << "the room's finish is its last step";

    const std::vector<std::string> a2Steps = stepsOf(events, "A2");
    ASSERT_FALSE(a2Steps.empty()) << "Room A2 sent no steps";
    EXPECT_EQ(a2Steps.back().rfind("details_A_2_", 0), 0u) << a2Steps.back();
    EXPECT_NE(a2Steps.back().find("_roomsolved"), std::string::npos) << ::testing::PrintToString(a2Steps);
    for (const Sent& e : events) {
        if (e.event == "level_details") {
            EXPECT_NE(e.parameters.value("level_order_name", ""), "") << "a step names its level order";
        }
    }

    int doneClicks = 0;
    for (const Sent& e : events)
        doneClicks += e.event == "ftue" && e.parameters.value("ftu_step", "") == "ftu1_027_tutorial_done_click";
    EXPECT_EQ(doneClicks, 1) << "the first room's done dialog sends its first-time step once";
}

} // namespace
