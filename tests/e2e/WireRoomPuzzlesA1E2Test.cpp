// The rooms from A1 to E2 whose puzzles are all built, each played from its
// start to its finish over the test protocol, with a player for the
// click-to-cycle, free-cell and sliding-block boards, the knitting and the
// coin rings, the frames (a slot keypad, or pieces the scene clicks) and the
// tube row and the vial rack besides the shared ones.
#include "WireBoardPlayers.h"

#include "game/puzzles/coinrings/CoinRingsSolver.h"
#include "game/puzzles/knitting/KnittingMinigame.h"
#include "game/puzzles/pouring/TubeRowMinigame.h"
#include "game/puzzles/pouring/VialRackMinigame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using e2e::Client;
using e2e::Json;
using e2e::PlayedRoom;
using e2e::playBlocks;
using e2e::playFrame;
using e2e::playFreeCell;
using e2e::playTiles;
using e2e::withId;

// The tubes dragged onto each other along a shortest way to four blue layers in one.
void playTubes(Client& client, const Json& puzzle, const std::string&) {
    std::vector<std::vector<int>> layers;
    std::vector<std::string> ids;
    for (const Json* tube : e2e::partsOf(puzzle, "PouringTube")) {
        layers.push_back(e2e::fieldsOf(*tube, "PouringTube").at("colorIndexList").get<std::vector<int>>());
        ids.push_back(e2e::testIdOf(*tube));
    }
    const auto way = game::TubeRowMinigame::Solution(layers);
    ASSERT_TRUE(way && !way->empty()) << "no pours solve the tubes";
    for (const auto& [from, to] : *way) {
        e2e::send(client, "drag", ids.at(static_cast<size_t>(from)), ids.at(static_cast<size_t>(to)));
        client.Wait(200);
    }
}

// The vials dropped onto each other along a shortest way to three of one colour.
void playVials(Client& client, const Json& puzzle, const std::string&) {
    std::vector<std::vector<int>> pairs;
    std::vector<std::string> ids;
    int capacity = 4;
    for (const Json* vial : e2e::partsOf(puzzle, "RackVial")) {
        const Json& f = e2e::fieldsOf(*vial, "RackVial");
        std::vector<int> bottomFirst;
        const std::vector<int> start = f.at("nizBojaZaInstanciranjeNaPocetku").get<std::vector<int>>();
        for (auto it = start.rbegin(); it != start.rend(); ++it)
            if (const int pair = game::VialLayer::Pair(*it); pair >= 0) bottomFirst.push_back(pair);
        pairs.push_back(bottomFirst);
        capacity = f.value("maxDuzinaNiza", 4);
        ids.push_back(e2e::testIdOf(*vial));
    }
    const auto way = game::VialRackMinigame::Solution(pairs, capacity);
    ASSERT_TRUE(way && !way->empty()) << "no drops solve the rack";
    for (const auto& [from, to] : *way) {
        e2e::send(client, "drag", ids.at(static_cast<size_t>(from)), ids.at(static_cast<size_t>(to)));
        client.Wait(1000); // a layer each 0.2 s
    }
}

// The ring buttons tapped along a shortest way to the wanted coins.
void playCoins(Client& client, const Json& puzzle, const std::string&) {
    const Json& fields = e2e::fieldsOf(puzzle, "CoinRings");
    std::vector<int> wanted;
    for (const Json& coin : fields.at("finalList")) wanted.push_back(coin.at("ref"));
    std::vector<size_t> on;
    for (const Json& coin : fields.at("coins"))
        on.push_back(static_cast<size_t>(std::find(wanted.begin(), wanted.end(), coin.at("ref").get<int>()) - wanted.begin()));
    const char* flags[] = {"upLeft", "upRight", "downLeft", "downRight"}; // the rings' order in the puzzle
    std::map<size_t, std::string> buttons;
    for (const Json* button : e2e::partsOf(puzzle, "CoinRingButton"))
        for (size_t r = 0; r < 4; ++r)
            if (e2e::fieldsOf(*button, "CoinRingButton").value(flags[r], false)) buttons[r] = e2e::testIdOf(*button);
    const std::vector<size_t> turns = coin_rings_test::solve(on);
    EXPECT_FALSE(turns.empty()) << "no turns solve the rings";
    for (size_t r : turns) {
        EXPECT_NO_THROW(client.Tap(buttons.at(r))) << flags[r];
        client.Wait(400); // the turn ends
    }
}

// The ball of each stitch's yarn tapped in turn, the yarns from the puzzle's own pattern.
void playKnitting(Client& client, const Json& puzzle, const std::string&) {
    std::map<int, std::string> balls;
    for (const Json* ball : e2e::partsOf(puzzle, "YarnBall"))
        balls[e2e::fieldsOf(*ball, "YarnBall").at("klupkoIndex")] = e2e::testIdOf(*ball);
    for (int yarn : game::KnittingMinigame::kPattern) {
        EXPECT_NO_THROW(client.Tap(balls.at(yarn))) << yarn;
        client.Wait(40);
    }
}

const e2e::CloseUpPlayer kPlayers[] = {{"SlidingBlocksBoard", playBlocks},{"KnittingMinigame", playKnitting}, {"VentTilesMinigame", playTiles},
    {"CycleTilesMinigame", playTiles}, {"FreeCellBoard", playFreeCell}, {"CoinRings", playCoins},
    {"KeypadFrame", playFrame}, {"TubeRowMinigame", playTubes},
    {"VialRackMinigame", playVials}};

class WireRoomPuzzlesA1E2 : public ::testing::TestWithParam<PlayedRoom> {};

TEST_P(WireRoomPuzzlesA1E2, ADriverPlaysTheRoomFromItsPackageToItsStoredFinish) {
    e2e::playRoom(GetParam(), kPlayers);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, WireRoomPuzzlesA1E2,
    ::testing::Values(PlayedRoom{"A2", {{"Container", "ContainerTiles"}, {"Shelf", "SlidingBlocks"}}},
                      PlayedRoom{"A3", {{"Chest", "Padlock"}, {"Door", "DoorKeypad"}, {"FuseBox", "SwitchBoard"},
                                        {"WallFrame", "CodeFrame"}}},
                      PlayedRoom{"A4", {{"Sink", "SinkKeypad"}, {"AccordionCase", "Accordion"},
                                        {"Cabinet", "KeypadPieces"}}},
                      PlayedRoom{"B3", {{"TubeStand", "TubeRow"}, {"VialShelf", "VialRack"}}},
                      PlayedRoom{"B4", {{"Wardrobe", "LetterLocker"}, {"CoinTray", "CoinRings"}}},
                      PlayedRoom{"C4", {{"Doll", "DollKeypad"}, {"GemBox", "Gems"}}},
                      PlayedRoom{"D1", {{"Box", "BoxLock"}, {"CalendarWall", "Calendar"}}},
                      PlayedRoom{"E2", {{"Basket", "Knitting"}, {"VentGrille", "Vent"}}},
                      PlayedRoom{"D2", {{"Locker", "LockerLock"}, {"Notebook", "NotebookPadlock"},
                                        {"CipherDisk", "CipherWheel"}}}),
    [](const ::testing::TestParamInfo<PlayedRoom>& row) { return std::string(row.param.room); });

} // namespace
