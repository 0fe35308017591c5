#pragma once
// The counter: each step's target tapped as many times as the step wants, in
// the steps' order.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

inline void playCounter(Client& client, const Json& puzzle) {
    std::map<int, std::string> ids;
    collectIds(puzzle, ids);
    for (const Json& step : fieldsOf(puzzle, "CounterController").at("allSteps"))
        tapTimes(client, refId(ids, step.at("target")), step.value("repeat", 1), 150);
}

} // namespace e2e
