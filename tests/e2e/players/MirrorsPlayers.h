#pragma once
// The mirrors and the pigpen dial, worked out from the package.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The loose mirror put in its frame, each mirror tapped on to its right
// position, then the goal that the light reaches.
inline void playMirrors(Client& client, const Json& puzzle) {
    const Json& f = fieldsOf(puzzle, "Room_R2_MirrorMG");
    EXPECT_NO_THROW(client.Tap(idOf("MirrorPiece")));
    client.Wait(300);
    const struct {
        const char* mirror;
        int at, right, positions;
    } mirrors[] = {{"Mirror1", f.value("mirrorOneIndex", 0), 2, 3}, {"Mirror2", f.value("mirrorTwoIndex", 0), 1, 2}};
    for (const auto& m : mirrors)
        for (int at = m.at; at != m.right; at = (at + 1) % m.positions) {
            EXPECT_NO_THROW(client.Tap(idOf(m.mirror)));
            client.Wait(300);
        }
    ASSERT_NO_THROW(client.WaitForObject(idOf("LitPanel"), 3000)) << "the light does not reach the goal";
    EXPECT_NO_THROW(client.Tap(idOf("LitPanel")));
}

// The word read off the clue on the box's lid, each letter dialled: the dial
// grabbed at the mark of where it stands, held and let go on the mark of the
// letter's position (one each 45 degrees).
inline void playPigPen(Client& client, const Json& puzzle) {
    const std::string name = puzzle.at("name");
    std::map<int, int> word; // place -> letter
    const std::regex clue(name + "Clue([0-9]+)Letter([0-9])");
    std::function<void(const Json&)> read = [&](const Json& o) {
        std::smatch m;
        const std::string n = o.value("name", "");
        if (std::regex_match(n, m, clue)) word[std::stoi(m[1])] = std::stoi(m[2]);
        for (const Json& c : e2e::listOf(o, "children")) read(c);
    };
    read(puzzle);
    ASSERT_EQ(word.size(), 6u) << "the lid shows no word of six letters";
    int at = 0;
    for (const auto& [place, letter] : word) {
        send(client, "press", idOf(name + "Tick" + std::to_string(at)));
        client.Wait(40);
        send(client, "hold", idOf(name + "Tick" + std::to_string(letter)));
        client.Wait(40);
        send(client, "release", idOf(name + "Tick" + std::to_string(letter)));
        client.Wait(400); // the snap
        at = letter;
    }
}

} // namespace e2e
