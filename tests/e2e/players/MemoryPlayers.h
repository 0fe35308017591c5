#pragma once
// The memory puzzles: sequences watched and pressed back, pairs of cards, keys and markers
// uncovered.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The sequence is watched (the lead-in and a pulse per entry), then pressed;
// should a press fall into a replay, the next replay is waited out.
inline void playSequence(Client& client, const Json& puzzle, const std::string& mark) {
    std::vector<std::string> buttons;
    for (const Json* b : partsOf(puzzle, "SequenceButton")) buttons.push_back(testIdOf(*b));
    const Json& sequence = fieldsOf(puzzle, "SequenceMemory").at("sequences").at(0).at("sequenceList");
    client.Wait(700 + 400 * static_cast<int>(sequence.size()));
    for (int attempt = 0; attempt < 3; ++attempt) {
        settle(client); // a replay closes the buttons until it ends
        for (int b : sequence) {
            EXPECT_NO_THROW(client.Tap(buttons.at(static_cast<size_t>(b))));
            client.Wait(80);
        }
        if (e2e::errorCodeOf([&] { client.WaitForObject(mark, 2000); }) == "<no error>") return;
        client.Wait(900 + 400 * static_cast<int>(sequence.size()));
    }
}

// Each sequence the bulbs play is watched (the lead-in and a pulse a bulb)
// and pressed back; the next one plays as soon as one is done.
inline void playSequenceEach(Client& client, const Json& puzzle) {
    std::vector<std::string> bulbs;
    for (const Json* b : e2e::partsOf(puzzle, "SequenceButton")) bulbs.push_back(e2e::testIdOf(*b));
    const Json& f = e2e::fieldsOf(puzzle, "SequenceMemory");
    const size_t count = static_cast<size_t>(f.value("sequencesToComplete", 1));
    for (size_t s = 0; s < count && s < f.at("sequences").size(); ++s) {
        const Json& sequence = f.at("sequences").at(s).at("sequenceList");
        client.Wait(700 + 400 * static_cast<int>(sequence.size()));
        // The playback (or a replay, should a slow driver miss its idle
        // moment) closes the bulbs until it ends.
        settle(client);
        for (int b : sequence) {
            EXPECT_NO_THROW(client.Tap(bulbs.at(static_cast<size_t>(b))));
            client.Wait(80);
        }
        client.Wait(300);
    }
}

// Each sequence watched (its lead-in and a pulse per entry), then pressed; the
// next one plays as soon as one is pressed whole.
inline void playSequenceAll(Client& client, const Json& puzzle, const std::string& mark) {
    std::vector<std::string> buttons;
    for (const Json* b : partsOf(puzzle, "SequenceButton")) buttons.push_back(testIdOf(*b));
    for (const Json& sequence : fieldsOf(puzzle, "SequenceMemory").at("sequences")) {
        const Json& list = sequence.at("sequenceList");
        client.Wait(700 + 400 * static_cast<int>(list.size()));
        settle(client); // the playback closes the buttons until it ends
        for (int b : list) {
            EXPECT_NO_THROW(client.Tap(buttons.at(static_cast<size_t>(b))));
            client.Wait(80);
        }
    }
    EXPECT_NO_THROW(client.WaitForObject(mark, 2000));
}

// The two cards of each pair in turn. Laid-out pairs come from the package;
// cards dealt when the puzzle starts are read from the object tree, where
// each symbol lies below the card it was dealt to, and are found in the
// order the signs ask for.
inline void playPairs(Client& client, const Json& puzzle) {
    const Json& f = e2e::fieldsOf(puzzle, "PairsMemory");
    std::map<std::string, std::vector<std::string>> pairs; // pair -> its cards' test ids
    std::vector<std::string> order;
    if (!f.value("dealAtStart", true)) {
        for (const Json* card : e2e::partsOf(puzzle, "PairCard"))
            pairs[std::to_string(e2e::fieldsOf(*card, "PairCard").value("pairingId", 0))].push_back(e2e::testIdOf(*card));
    } else {
        std::set<std::string> cards;
        for (const Json* card : e2e::partsOf(puzzle, "PairCard")) cards.insert(card->at("name").get<std::string>());
        for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects) {
            const std::string parentPath = o.debugPath.substr(0, o.debugPath.rfind('/'));
            const std::string parent = parentPath.substr(parentPath.rfind('/') + 1);
            if (cards.count(parent)) pairs[o.name].push_back(e2e::idOf(parent));
        }
        if (f.contains("signsHolder"))
            if (const Json* signs = withId(puzzle, f.at("signsHolder").at("ref").get<int>()))
                if (signs->contains("children"))
                    for (const Json& sign : signs->at("children")) order.push_back(sign.at("name"));
    }
    for (const auto& [pair, tiles] : pairs)
        if (std::find(order.begin(), order.end(), pair) == order.end()) order.push_back(pair);
    for (const std::string& pair : order) {
        ASSERT_EQ(pairs[pair].size(), 2u) << "pair " << pair;
        for (const std::string& tile : pairs[pair]) {
            EXPECT_NO_THROW(client.Tap(tile)) << pair;
            client.Wait(450);
        }
    }
}

// The fixed pairs uncovered pair by pair, never a wrong one.
inline void playFixedPairs(Client& client, const Json& puzzle) {
    std::map<int, std::vector<std::string>> pairs;
    for (const Json* card : e2e::partsOf(puzzle, "PairCard"))
        pairs[e2e::fieldsOf(*card, "PairCard").value("pairingId", 0)].push_back(e2e::testIdOf(*card));
    for (const auto& [id, cards] : pairs) {
        ASSERT_EQ(cards.size(), 2u) << "pair " << id;
        EXPECT_NO_THROW(client.Tap(cards[0]));
        client.Wait(300);
        EXPECT_NO_THROW(client.Tap(cards[1]));
        client.Wait(600);
    }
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

// Each marker, then its partner.
inline void playMarkers(Client& client, const Json& puzzle) {
    std::map<int, std::pair<int, std::string>> markers; // by Id: the partner's Id and the test id
    for (const Json* m : e2e::partsOf(puzzle, "PairMarker")) {
        const Json& f = e2e::fieldsOf(*m, "PairMarker");
        markers[f.value("Id", 0)] = {f.value("pairId", 0), e2e::testIdOf(*m)};
    }
    std::vector<bool> done(markers.size() + 1, false);
    for (const auto& [id, marker] : markers) {
        if (done[static_cast<size_t>(id)]) continue;
        for (const std::string& tapped : {marker.second, markers.at(marker.first).second}) {
            EXPECT_NO_THROW(client.Tap(tapped));
            client.Wait(600);
        }
        done[static_cast<size_t>(id)] = done[static_cast<size_t>(marker.first)] = true;
    }
}

// The two keys of each symbol in turn, the odd one left.
inline void playFlipPairs(Client& client, const Json& puzzle) {
    const int odd = fieldsOf(puzzle, "FlipPairsMemory").value("oddID", 7);
    std::map<int, std::vector<std::string>> pairs;
    for (const Json* key : partsOf(puzzle, "FlipKey")) pairs[fieldsOf(*key, "FlipKey").at("ID").get<int>()].push_back(e2e::testIdOf(*key));
    for (const auto& [symbol, keys] : pairs) {
        if (symbol == odd) continue;
        for (const std::string& key : keys) {
            EXPECT_NO_THROW(client.Tap(key));
            client.Wait(700);
        }
    }
}

} // namespace e2e
