/*
 * Reads the puzzle's JSON into plain tables, searches them by backtracking, and only then taps in
 * the game. Each arrow position is reduced to the index of the letter it counts for, so the search
 * just compares four counters with the goal. The taps follow from the distance between an arrow's
 * current and chosen position.
 */
#pragma once
// The arrow box: the arrows turned to letters that make the wanted counts.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// A position per arrow whose letters make the wanted counts, then the taps
// that turn each arrow there (stopping once the box is open).
inline void playArrowBox(Client& client, const Json& puzzle, const std::string& mark) {
    std::map<int, std::string> letters; // position object id -> letter
    std::function<void(const Json&)> walk = [&](const Json& o) {
        if (const Json* l = e2e::componentOf(o, "ArrowLetter"); l && o.contains("id"))
            letters[o.at("id").get<int>()] = l->at("fields").value("currentLetter", std::string());
        for (const Json& c : e2e::listOf(o, "children")) walk(c);
    };
    walk(puzzle);
    const Json& box = e2e::fieldsOf(puzzle, "ArrowBoxMinigame");
    const std::array<int, 4> goal{box.value("wantedA", 2), box.value("wantedZ", 3), box.value("wantedX", 0),
                                  box.value("wantedL", 4)};
    // A letter's index here is also its index in `goal`, so the two must keep the same order: A,
    // Z, X, L.
    const std::string names = "azxl";
    struct Arrow {
        std::string id;
        int current;
        std::vector<int> counts; // per position: the letter index it counts for, -1 none
    };
    std::vector<Arrow> arrows;
    for (const Json* a : e2e::partsOf(puzzle, "LetterArrow")) {
        const Json& f = e2e::fieldsOf(*a, "LetterArrow");
        const auto finals = f.value("finalIDs", std::vector<int>{});
        Arrow arrow{e2e::testIdOf(*a), f.value("currentID", 0), {}};
        int pos = 0;
        for (const Json& r : f.at("piecesSprites")) {
            // A position outside `finalIDs` becomes -1: the arrow may rest there but adds to no
            // count.
            const bool counts = std::count(finals.begin(), finals.end(), pos) > 0;
            const auto at = names.find(letters[r.at("ref").get<int>()]);
            arrow.counts.push_back(counts && at != std::string::npos ? static_cast<int>(at) : -1);
            ++pos;
        }
        arrows.push_back(arrow);
    }
    std::vector<int> chosen(arrows.size(), -1);
    std::function<bool(size_t, std::array<int, 4>)> pick = [&](size_t a, std::array<int, 4> counts) {
        if (a == arrows.size()) return counts == goal;
        for (size_t id = 0; id < arrows[a].counts.size(); ++id) {
            // Each try has its own copy of the counts, so backtracking undoes nothing. A letter
            // past its goal ends the branch, since counts only grow.
            std::array<int, 4> next = counts;
            const int letter = arrows[a].counts[id];
            if (letter >= 0 && ++next[static_cast<size_t>(letter)] > goal[static_cast<size_t>(letter)]) continue;
            chosen[a] = static_cast<int>(id);
            if (pick(a + 1, next)) return true;
        }
        return false;
    };
    ASSERT_TRUE(pick(0, {})) << "no turn of the arrows shows the wanted counts";
    for (size_t a = 0; a < arrows.size(); ++a) {
        const int n = static_cast<int>(arrows[a].counts.size());
        // Taps go forward and wrap: with n = 4, current 3 and chosen 1, (-2 % 4 + 4) % 4 gives 2
        // taps. n is not zero here, because `pick` fails for an arrow without positions.
        for (int t = ((chosen[a] - arrows[a].current) % n + n) % n; t > 0; --t) {
            if (e2e::errorCodeOf([&] { client.WaitForObject(mark, 1); }) == "<no error>") return;
            EXPECT_NO_THROW(client.Tap(arrows[a].id));
            client.Wait(60);
        }
    }
}

} // namespace e2e
