#pragma once
// The jigsaw of dragged pieces (PuzzleClassicController): every turned piece
// is tapped upright, then each joint in turn is closed by dragging its second
// piece onto the first piece's connector, until the room's mark shows.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

inline void playClassicJigsaw(Client& client, const Json& puzzle, const std::string& mark) {
    const Json& fields = fieldsOf(puzzle, "PuzzleClassicController");
    const int angle = fields.value("rotateOnClickAngle", 0);
    const std::map<int, const Json*> objects = objectsById(puzzle);
    if (angle != 0) {
        const int steps = 360 / std::abs(angle);
        for (const Json* piece : partsOf(puzzle, "PuzzleClassicPart")) {
            if (!piece->contains("rotation")) continue;
            const float degrees = wrap(piece->at("rotation").at(2).get<float>());
            const int turned = static_cast<int>(std::lround(degrees / static_cast<float>(std::abs(angle)))) % steps;
            const int taps = angle > 0 ? (steps - turned) % steps : turned; // each tap turns the piece on by `angle`
            tapTimes(client, testIdOf(*piece), taps, 400);
        }
    }
    for (const Json& joint : listOf(fields, "allConnections")) {
        if (shows(client, mark)) return;
        const Json& second = *objects.at(refOf(joint.at("part2")));
        send(client, "drag", testIdOf(second), testIdOf(*objects.at(refOf(joint.at("connector")))));
        client.Wait(600); // the other group glides onto the dragged one
    }
}

} // namespace e2e
