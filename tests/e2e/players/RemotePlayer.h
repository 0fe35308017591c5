#pragma once
// The remote: the number stepped to the wanted one, then confirmed.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

inline void playRemote(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "Room_I5_RemoteMinigame");
    const int by = f.at("wantedNum").get<int>() - f.at("currentNum").get<int>();
    tapTimes(client, idOf(by > 0 ? "UpButton" : "DownButton"), std::abs(by));
    tapTimes(client, idOf("ConfirmButton"), 1);
}

} // namespace e2e
