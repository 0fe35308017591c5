#pragma once
// The line puzzles: stars joined by taps, patterns drawn dot to dot.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// Each wanted neighbour pair of the stars joined by two taps.
inline void playLineDrawing(Client& client, const Json& puzzle) {
    std::map<int, std::string> stars;
    std::vector<std::pair<int, int>> pairs;
    for (const Json* star : e2e::partsOf(puzzle, "LineStar")) {
        const Json& f = e2e::fieldsOf(*star, "LineStar");
        const int index = f.value("index", 0);
        stars[index] = e2e::testIdOf(*star);
        for (int other : f.value("posibleConnections", std::vector<int>{}))
            if (other > index) pairs.emplace_back(index, other);
    }
    for (const auto& [a, b] : pairs) {
        EXPECT_NO_THROW(client.Tap(stars.at(a)));
        client.Wait(80);
        EXPECT_NO_THROW(client.Tap(stars.at(b)));
        client.Wait(150);
    }
}

// Each target pattern drawn: a press on its first dot, a hold over each further one.
inline void playPattern(Client& client, const Json& puzzle) {
    std::map<int, std::string> dots;
    for (const Json* dot : e2e::partsOf(puzzle, "PatternDot"))
        dots[e2e::fieldsOf(*dot, "PatternDot").value("id", 0)] = e2e::testIdOf(*dot);
    const Json& patterns = e2e::fieldsOf(puzzle, "PatternLock").at("allCombinations");
    for (size_t n = 0; n < patterns.size(); ++n) {
        const std::vector<int> ids = patterns[n].at("finalCombination").get<std::vector<int>>();
        e2e::send(client, "press", dots.at(ids.front()));
        for (size_t k = 1; k < ids.size(); ++k) e2e::send(client, "hold", dots.at(ids[k]));
        // the last pattern finishes the lock and closes it before the release
        e2e::errorCodeOf([&] { client.SendAndWait(client.CreateCommand("release", dots.at(ids.back()))); });
        client.Wait(200);
    }
}

} // namespace e2e
