#pragma once
// The path grid: the wanted field of each row.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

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

} // namespace e2e
