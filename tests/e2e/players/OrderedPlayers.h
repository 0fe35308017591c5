#pragma once
// The ordered presses: keys pressed in the wanted order, one by one or judged as a batch.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

inline void playOrderedPresses(Client& client, const Json& puzzle) {
    std::map<int, std::string> keys;
    for (const Json* key : partsOf(puzzle, "OrderedPressKey"))
        keys[fieldsOf(*key, "OrderedPressKey").at("BtnIndex")] = testIdOf(*key);
    for (int value : fieldsOf(puzzle, "OrderedPresses").at("wanted")) {
        EXPECT_NO_THROW(client.Tap(keys.at(value))) << value;
        client.Wait(100);
    }
}

// Each ingredient key of the wanted batch pressed in turn, then the batch judged.
inline void playBatch(Client& client, const Json& puzzle) {
    std::map<int, std::string> keys;
    for (const Json* key : partsOf(puzzle, "OrderedPressKey"))
        keys[fieldsOf(*key, "OrderedPressKey").at("BtnIndex").get<int>()] = testIdOf(*key);
    const Json& batch = fieldsOf(puzzle, "BatchPresses");
    for (int wanted : batch.at("wanted")) {
        EXPECT_NO_THROW(client.Tap(keys.at(wanted))) << wanted;
        client.Wait(250);
    }
    client.Wait(static_cast<int>(1000 * batch.value("judgeSeconds", 0.0f)) + 300);
}

} // namespace e2e
