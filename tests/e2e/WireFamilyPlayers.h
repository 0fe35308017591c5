#pragma once
// Wire players for the puzzle families of the later rooms (path grid, balance
// scale, snap slots, linked drawers, held safe wheel, covered cards, tile box,
// lamp circles): each plays its close-up from the room package's data.
#include "WireRoomPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace e2e {

inline bool shows(Client& client, const std::string& mark) {
    return errorCodeOf([&] { client.WaitForObject(mark, 1); }) == "<no error>";
}

// The field of each row that the wanted path names, row by row.
inline void playPathGrid(Client& client, const Json& puzzle) {
    std::map<std::pair<int, int>, std::string> fields; // (row, field) -> test id
    for (const Json* field : partsOf(puzzle, "PathGridField")) {
        const Json& f = fieldsOf(*field, "PathGridField");
        fields[{f.at("rowID").get<int>(), f.at("fieldID").get<int>()}] = testIdOf(*field);
    }
    int row = 0;
    for (int field : fieldsOf(puzzle, "PathMemoryGrid").at("finalList")) {
        EXPECT_NO_THROW(client.Tap(fields.at({row, field}))) << "row " << row;
        client.Wait(150);
        ++row;
    }
}

// The test id of the pan's dish (its first child): a pan has no picture of
// its own, and both dishes share a name, so the dish is found under the
// pan's path in the tree.
inline std::string dishOf(Client& client, const Json& pan) {
    const std::string dish = pan.at("children").at(0).at("name");
    const std::string under = testIdOf(pan) + "--";
    for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects)
        if (o.name == dish && o.id.find(under) != std::string::npos) return o.id;
    ADD_FAILURE() << "no " << dish << " under " << under;
    return {};
}

// Four weights whose two pairs weigh the same, a pair dragged onto each pan.
inline void playBalanceScale(Client& client, const Json& puzzle) {
    std::vector<std::pair<int, std::string>> weights; // mass, test id
    for (const Json* w : partsOf(puzzle, "ScaleWeight"))
        weights.emplace_back(fieldsOf(*w, "ScaleWeight").at("weight").get<int>(), testIdOf(*w));
    std::string left, right;
    for (const Json* pan : partsOf(puzzle, "ScalePan"))
        (fieldsOf(*pan, "ScalePan").at("tasType") == "Levi" ? left : right) = dishOf(client, *pan);
    const size_t n = weights.size();
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = 0; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d) {
                    if (c == a || c == b || d == a || d == b) continue;
                    if (weights[a].first + weights[b].first != weights[c].first + weights[d].first) continue;
                    for (const auto& [weight, pan] : {std::pair{a, left}, {b, left}, {c, right}, {d, right}}) {
                        send(client, "drag", weights[weight].second, pan);
                        client.Wait(700); // the beam tilts
                    }
                    return;
                }
    ADD_FAILURE() << "no four weights balance";
}

// Each piece dragged onto its own target.
inline void playSnapSlots(Client& client, const Json& puzzle) {
    std::map<int, std::string> ids;
    collectIds(puzzle, ids);
    const Json& targets = fieldsOf(puzzle, "SnapSlotPuzzle").at("targets");
    for (const Json* piece : partsOf(puzzle, "SnapPiece")) {
        const size_t target = fieldsOf(*piece, "SnapPiece").at("finalID").get<size_t>();
        send(client, "drag", testIdOf(*piece), ids.at(targets.at(target).at("ref").get<int>()));
        client.Wait(500); // the piece glides onto it
    }
}

// The drawers whose taps (each flipping its link too) leave every one closed.
inline void playDrawers(Client& client, const Json& puzzle) {
    std::map<int, size_t> index;
    const std::vector<const Json*> drawers = partsOf(puzzle, "LinkedDrawer");
    for (size_t k = 0; k < drawers.size(); ++k) index[drawers[k]->at("id").get<int>()] = k;
    std::vector<bool> opened;
    std::vector<std::optional<size_t>> link;
    for (const Json* d : drawers) {
        const Json& f = fieldsOf(*d, "LinkedDrawer");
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
                EXPECT_NO_THROW(client.Tap(testIdOf(*drawers[k])));
                client.Wait(150);
            }
        return;
    }
    ADD_FAILURE() << "no taps close every drawer";
}

// In one touch the wheel is turned a tick at a time to each target its own
// way and held there (a hold a frame, as a resting finger gives) until its
// indicator has lit and gone out: the target is confirmed.
inline void playHoldDial(Client& client, const Json& puzzle, const std::string& mark) {
    const std::string name = puzzle.at("name");
    const Json& f = fieldsOf(puzzle, "HoldTargetDial");
    std::map<int, std::string> ids;
    collectIds(puzzle, ids);
    const std::string indicator = ids.at(f.at("correctPositionIndicator").at("ref").get<int>());
    float at = 0;
    send(client, "press", idOf(name + "Handle"));
    for (const Json& target : f.at("winPositions")) {
        const float to = target.at("staticAngle");
        const float way = target.value("counterclockwise", false) ? wrap(to - at) : -wrap(at - to);
        const int steps = static_cast<int>(std::lround(std::abs(way) / 15));
        for (int k = 1; k <= steps; ++k) {
            client.Wait(40);
            send(client, "hold", dialTick(name, at + std::copysign(15.0f * static_cast<float>(k), way)));
        }
        bool seen = false, confirmed = false;
        for (int k = 0; k < 600 && !confirmed; ++k) {
            send(client, "hold", dialTick(name, to));
            if (k % 5 != 4) continue;
            const bool lit = errorCodeOf([&] { client.AssertNotVisible(indicator); }) != "<no error>";
            confirmed = shows(client, mark) || (seen && !lit);
            seen = seen || lit;
        }
        EXPECT_TRUE(confirmed) << "the target at " << to << " was never confirmed";
        at = to;
    }
    // the last target finishes the dial and the close-up goes: lifted over the room's mark
    send(client, "release", shows(client, mark) ? mark : dialTick(name, at));
}

// The two cards of each pair, in turn, each pair judged before the next.
inline void playCoveredCards(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "CoveredCardsMemory");
    const int judged = static_cast<int>(1000 * f.value("matchCheckDelay", 1.0f));
    std::map<int, std::vector<std::string>> pairs;
    for (const Json* card : partsOf(puzzle, "CoverCard"))
        pairs[fieldsOf(*card, "CoverCard").at("ID").get<int>()].push_back(testIdOf(*card));
    for (const auto& [id, cards] : pairs) {
        for (const std::string& card : cards) {
            EXPECT_NO_THROW(client.Tap(card)) << id;
            client.Wait(100);
        }
        client.Wait(judged + 200);
    }
}

// The fewest taps that bring every tile to its slot, found over the slots' links.
inline void playTileBox(Client& client, const Json& puzzle) {
    const std::vector<const Json*> slots = partsOf(puzzle, "BoxSlot");
    std::map<int, size_t> slotById;
    for (size_t k = 0; k < slots.size(); ++k) slotById[slots[k]->at("id").get<int>()] = k;
    using State = std::vector<int>; // by slot, the id of its tile; 0 for the gap
    State start, goal;
    std::vector<std::vector<size_t>> from(slots.size());
    for (size_t k = 0; k < slots.size(); ++k) {
        const Json& f = fieldsOf(*slots[k], "BoxSlot");
        start.push_back(f.contains("currentPiece") ? f.at("currentPiece").at("ref").get<int>() : 0);
        goal.push_back(f.contains("correctPiece") ? f.at("correctPiece").at("ref").get<int>() : 0);
        for (const Json& link : f.at("whereCanGo")) from[k].push_back(slotById.at(link.at("ref").get<int>()));
    }
    std::map<State, std::pair<State, size_t>> came{{start, {start, 0}}};
    std::deque<State> open{start};
    while (!open.empty() && !came.count(goal)) {
        const State s = open.front();
        open.pop_front();
        const size_t gap = static_cast<size_t>(std::find(s.begin(), s.end(), 0) - s.begin());
        for (size_t tapped : from[gap]) {
            State next = s;
            std::swap(next[gap], next[tapped]);
            if (came.emplace(next, std::pair{s, tapped}).second) open.push_back(next);
        }
    }
    ASSERT_TRUE(came.count(goal)) << "no taps bring the tiles home";
    std::vector<size_t> taps;
    for (State s = goal; s != start; s = came.at(s).first) taps.insert(taps.begin(), came.at(s).second);
    for (size_t k : taps) {
        EXPECT_NO_THROW(client.Tap(testIdOf(*slots[k])));
        client.Wait(300);
    }
}

// Each sequence watched (its lead-in and a pulse per entry), then pressed; the
// next one plays as soon as one is pressed whole.
inline void playCircles(Client& client, const Json& puzzle, const std::string& mark) {
    std::vector<std::string> buttons;
    for (const Json* b : partsOf(puzzle, "SequenceButton")) buttons.push_back(testIdOf(*b));
    for (const Json& sequence : fieldsOf(puzzle, "SequenceMemory").at("sequences")) {
        const Json& list = sequence.at("sequenceList");
        client.Wait(700 + 400 * static_cast<int>(list.size()));
        for (int b : list) {
            EXPECT_NO_THROW(client.Tap(buttons.at(static_cast<size_t>(b))));
            client.Wait(80);
        }
    }
    EXPECT_NO_THROW(client.WaitForObject(mark, 2000));
}

inline const CloseUpPlayer kFamilyPlayers[] = {
    {"PathMemoryGrid", [](Client& c, const Json& o, const std::string&) { playPathGrid(c, o); }},
    {"BalanceScale", [](Client& c, const Json& o, const std::string&) { playBalanceScale(c, o); }},
    {"SnapSlotPuzzle", [](Client& c, const Json& o, const std::string&) { playSnapSlots(c, o); }},
    {"LinkedDrawersMinigame", [](Client& c, const Json& o, const std::string&) { playDrawers(c, o); }},
    {"HoldTargetDial", playHoldDial},
    {"CoveredCardsMemory", [](Client& c, const Json& o, const std::string&) { playCoveredCards(c, o); }},
    {"TileBoxBoard", [](Client& c, const Json& o, const std::string&) { playTileBox(c, o); }},
    {"SequenceMemory", playCircles},
};

// A room's own players first, then the family players.
inline std::vector<CloseUpPlayer> withFamilyPlayers(std::span<const CloseUpPlayer> own) {
    std::vector<CloseUpPlayer> all(own.begin(), own.end());
    all.insert(all.end(), std::begin(kFamilyPlayers), std::end(kFamilyPlayers));
    return all;
}

} // namespace e2e
