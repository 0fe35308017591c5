#pragma once
// The letter displays: the answer's key per display, then enter.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The answer's key once per display, then enter.
inline void playLetters(Client& client, const Json& puzzle) {
    const Json& entry = e2e::fieldsOf(puzzle, "LetterDisplaysMinigame");
    const int answer = entry.value("answerID", 4);
    std::string answerKey, enter;
    for (const Json* key : e2e::partsOf(puzzle, "LetterKey")) {
        const Json& f = e2e::fieldsOf(*key, "LetterKey");
        if (f.value("enterButton", false)) enter = e2e::testIdOf(*key);
        else if (f.value("ID", 0) == answer) answerKey = e2e::testIdOf(*key);
    }
    ASSERT_FALSE(answerKey.empty() || enter.empty());
    for (size_t k = 0; k < entry.at("displays").size(); ++k) EXPECT_NO_THROW(client.Tap(answerKey));
    EXPECT_NO_THROW(client.Tap(enter));
}

} // namespace e2e
