// Rooms O4, O5, P1, P2 and P4, whose puzzles are all built, each played from
// its start to its finish over the test protocol, with players for the path
// grid, the balance scale, the snap slots, the linked drawers, the held safe
// wheel and the covered cards.
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

using e2e::CloseUpPlayer;
using e2e::Client;
using e2e::Json;
using e2e::PlayedRoom;

bool shows(Client& client, const std::string& mark) {
    return e2e::errorCodeOf([&] { client.WaitForObject(mark, 1); }) == "<no error>";
}

// The field of each row that the wanted path names, row by row.
void playPathGrid(Client& client, const Json& puzzle) {
    std::map<std::pair<int, int>, std::string> fields; // (row, field) -> test id
    for (const Json* field : e2e::partsOf(puzzle, "PathGridField")) {
        const Json& f = e2e::fieldsOf(*field, "PathGridField");
        fields[{f.at("rowID").get<int>(), f.at("fieldID").get<int>()}] = e2e::testIdOf(*field);
    }
    int row = 0;
    for (int field : e2e::fieldsOf(puzzle, "PathMemoryGrid").at("finalList")) {
        EXPECT_NO_THROW(client.Tap(fields.at({row, field}))) << "row " << row;
        client.Wait(150);
        ++row;
    }
}

// The test id of the pan's dish (its first child): a pan has no picture of
// its own, and both dishes share a name, so the dish is found under the
// pan's path in the tree.
std::string dishOf(Client& client, const Json& pan) {
    const std::string dish = pan.at("children").at(0).at("name");
    const std::string under = e2e::testIdOf(pan) + "--";
    for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects)
        if (o.name == dish && o.id.find(under) != std::string::npos) return o.id;
    ADD_FAILURE() << "no " << dish << " under " << under;
    return {};
}

// Four weights whose two pairs weigh the same, a pair dragged onto each pan.
void playBalanceScale(Client& client, const Json& puzzle) {
    std::vector<std::pair<int, std::string>> weights; // mass, test id
    for (const Json* w : e2e::partsOf(puzzle, "ScaleWeight"))
        weights.emplace_back(e2e::fieldsOf(*w, "ScaleWeight").at("weight").get<int>(), e2e::testIdOf(*w));
    std::string left, right;
    for (const Json* pan : e2e::partsOf(puzzle, "ScalePan"))
        (e2e::fieldsOf(*pan, "ScalePan").at("tasType") == "Levi" ? left : right) = dishOf(client, *pan);
    const size_t n = weights.size();
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = 0; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d) {
                    if (c == a || c == b || d == a || d == b) continue;
                    if (weights[a].first + weights[b].first != weights[c].first + weights[d].first) continue;
                    for (const auto& [weight, pan] : {std::pair{a, left}, {b, left}, {c, right}, {d, right}}) {
                        e2e::send(client, "drag", weights[weight].second, pan);
                        client.Wait(700); // the beam tilts
                    }
                    return;
                }
    ADD_FAILURE() << "no four weights balance";
}

// Each piece dragged onto its own target.
void playSnapSlots(Client& client, const Json& puzzle) {
    std::map<int, std::string> ids;
    e2e::collectIds(puzzle, ids);
    const Json& targets = e2e::fieldsOf(puzzle, "SnapSlotPuzzle").at("targets");
    for (const Json* piece : e2e::partsOf(puzzle, "SnapPiece")) {
        const size_t target = e2e::fieldsOf(*piece, "SnapPiece").at("finalID").get<size_t>();
        e2e::send(client, "drag", e2e::testIdOf(*piece), ids.at(targets.at(target).at("ref").get<int>()));
        client.Wait(500); // the piece glides onto it
    }
}

// The drawers whose taps (each flipping its link too) leave every one closed.
void playDrawers(Client& client, const Json& puzzle) {
    std::map<int, size_t> index;
    const std::vector<const Json*> drawers = e2e::partsOf(puzzle, "LinkedDrawer");
    for (size_t k = 0; k < drawers.size(); ++k) index[drawers[k]->at("id").get<int>()] = k;
    std::vector<bool> opened;
    std::vector<std::optional<size_t>> link;
    for (const Json* d : drawers) {
        const Json& f = e2e::fieldsOf(*d, "LinkedDrawer");
        opened.push_back(f.value("opened", false));
        link.push_back(f.contains("otherDrawer") ? std::optional(index.at(f.at("otherDrawer").at("ref").get<int>()))
                                                 : std::nullopt);
    }
    for (unsigned taps = 0; taps < (1u << drawers.size()); ++taps) {
        std::vector<bool> state = opened;
        for (size_t k = 0; k < drawers.size(); ++k)
            if (taps & (1u << k)) {
                state[k] = !state[k];
                if (link[k]) state[*link[k]] = !state[*link[k]];
            }
        if (std::find(state.begin(), state.end(), true) != state.end()) continue;
        for (size_t k = 0; k < drawers.size(); ++k)
            if (taps & (1u << k)) {
                EXPECT_NO_THROW(client.Tap(e2e::testIdOf(*drawers[k])));
                client.Wait(150);
            }
        return;
    }
    ADD_FAILURE() << "no taps close every drawer";
}

// In one touch the wheel is turned a tick at a time to each target its own
// way and held there (a hold a frame, as a resting finger gives) until its
// indicator has lit and gone out: the target is confirmed.
void playHoldDial(Client& client, const Json& puzzle, const std::string& mark) {
    const std::string name = puzzle.at("name");
    const Json& f = e2e::fieldsOf(puzzle, "HoldTargetDial");
    std::map<int, std::string> ids;
    e2e::collectIds(puzzle, ids);
    const std::string indicator = ids.at(f.at("correctPositionIndicator").at("ref").get<int>());
    float at = 0;
    e2e::send(client, "press", e2e::idOf(name + "Handle"));
    for (const Json& target : f.at("winPositions")) {
        const float to = target.at("staticAngle");
        const float way = target.value("counterclockwise", false) ? e2e::wrap(to - at) : -e2e::wrap(at - to);
        const int steps = static_cast<int>(std::lround(std::abs(way) / 15));
        for (int k = 1; k <= steps; ++k) {
            client.Wait(40);
            e2e::send(client, "hold", e2e::dialTick(name, at + std::copysign(15.0f * static_cast<float>(k), way)));
        }
        bool seen = false, confirmed = false;
        for (int k = 0; k < 600 && !confirmed; ++k) {
            e2e::send(client, "hold", e2e::dialTick(name, to));
            if (k % 5 != 4) continue;
            const bool lit = e2e::errorCodeOf([&] { client.AssertNotVisible(indicator); }) != "<no error>";
            confirmed = shows(client, mark) || (seen && !lit);
            seen = seen || lit;
        }
        EXPECT_TRUE(confirmed) << "the target at " << to << " was never confirmed";
        at = to;
    }
    // the last target finishes the dial and the close-up goes: lifted over the room's mark
    e2e::send(client, "release", shows(client, mark) ? mark : e2e::dialTick(name, at));
}

// The two cards of each pair, in turn, each pair judged before the next.
void playCoveredCards(Client& client, const Json& puzzle) {
    const Json& f = e2e::fieldsOf(puzzle, "CoveredCardsMemory");
    const int judged = static_cast<int>(1000 * f.value("matchCheckDelay", 1.0f));
    std::map<int, std::vector<std::string>> pairs;
    for (const Json* card : e2e::partsOf(puzzle, "CoverCard"))
        pairs[e2e::fieldsOf(*card, "CoverCard").at("ID").get<int>()].push_back(e2e::testIdOf(*card));
    for (const auto& [id, cards] : pairs) {
        for (const std::string& card : cards) {
            EXPECT_NO_THROW(client.Tap(card)) << id;
            client.Wait(100);
        }
        client.Wait(judged + 200);
    }
}

const CloseUpPlayer kPlayers[] = {
    {"PathMemoryGrid", [](Client& c, const Json& o, const std::string&) { playPathGrid(c, o); }},
    {"BalanceScale", [](Client& c, const Json& o, const std::string&) { playBalanceScale(c, o); }},
    {"SnapSlotPuzzle", [](Client& c, const Json& o, const std::string&) { playSnapSlots(c, o); }},
    {"LinkedDrawersMinigame", [](Client& c, const Json& o, const std::string&) { playDrawers(c, o); }},
    {"HoldTargetDial", playHoldDial},
    {"CoveredCardsMemory", [](Client& c, const Json& o, const std::string&) { playCoveredCards(c, o); }},
};

class WireRoomPuzzlesFamilies : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesFamilies, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), kPlayers);
}

// P4's remote is a clue device without a task: its row names no player for it.
INSTANTIATE_TEST_SUITE_P(
    Rooms, WireRoomPuzzlesFamilies,
    ::testing::Values(PlayedRoom{"O4", {{"Cabinet", "VerticalLock"}, {"FloorGrid", "PathGrid"}, {"ToyShelf", "Toys"}}},
                      PlayedRoom{"O5", {{"Cabinet", "VerticalLock"}, {"ScaleTable", "BalanceScale"},
                                        {"FlowerFrame", "Flower"}}},
                      PlayedRoom{"P1", {{"GreenTileWall", "GreenTiles"}, {"BookShelf", "Books"}}},
                      PlayedRoom{"P2", {{"Chest", "Drawers"}, {"TasterStand", "Tasters"},
                                        {"PictureWall", "TemplePicture"}}},
                      PlayedRoom{"P4", {{"Cupboard", "CupboardKeypad"}, {"Safe", "SafeLock"},
                                        {"Laptop", "LaptopKeypad"}, {"SafeDoor", "SafeWheel"},
                                        {"LaptopScreen", "LaptopCards"}, {"StickJar", "Sticks"}}}),
    [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
