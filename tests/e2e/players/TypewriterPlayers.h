#pragma once
// The typewriter: its word typed key by key.
#include "e2e/players/PlayerSupport.h"

#include "game/puzzles/typewriter/TypewriterMinigame.h"

namespace e2e {

// Each letter of the word by its left and its right key; the carriage moves
// on by itself after each right letter.
inline void playTypewriter(Client& client, const Json& puzzle, const std::string&) {
    const Json& fields = e2e::fieldsOf(puzzle, "TypewriterMinigame");
    std::map<int, std::string> ids;
    e2e::collectIds(puzzle, ids);
    std::vector<std::string> keys;
    for (const Json& key : fields.at("buttons")) keys.push_back(ids.at(key.at("ref").get<int>()));
    ASSERT_EQ(keys.size(), 10u);
    for (int letter : fields.at("finalLettersList")) {
        int left = -1, right = -1;
        for (int l = 0; l < 5; ++l)
            for (int r = 0; r < 5; ++r)
                if (game::TypewriterMinigame::LetterOf(l, r) == letter) left = l, right = r;
        ASSERT_GE(left, 0) << "no keys make letter " << letter;
        EXPECT_NO_THROW(client.Tap(keys[static_cast<size_t>(left)]));
        EXPECT_NO_THROW(client.Tap(keys[static_cast<size_t>(5 + right)]));
        client.Wait(1000); // written, checked, the carriage moved on
    }
}

} // namespace e2e
