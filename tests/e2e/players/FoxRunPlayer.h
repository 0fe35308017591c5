#pragma once
// The fox runner, jumping its hedgehogs until its coins finish it.
#include "e2e/players/PlayerSupport.h"

namespace e2e {

// The runner at half speed: the object tree read again and again, and a tap
// on the tap area whenever a shown hedgehog comes within a jump's reach ahead
// of the fox, until the ten coins finish it. A jump lands within 90 frames
// (1.5 s of frames at half speed), counted in the game's own frames, so that
// a game run unpaced is played as one at 60 fps.
constexpr float kRunnerEdgesApart = 20.4f; // the runner's edge frames, in its own units
constexpr long long kRunnerJumpFrames = 90;

inline void playRunner(Client& client, const Json& puzzle, const std::string& mark) {
    const std::string name = puzzle.at("name");
    std::string tapArea;
    for (const Json* o : e2e::partsOf(puzzle, "FoxRunTapArea")) tapArea = e2e::testIdOf(*o);
    ASSERT_FALSE(tapArea.empty()) << "no tap area";
    client.SetTimeScale(0.5f);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    long long lastJump = -kRunnerJumpFrames;
    for (int poll = 0; std::chrono::steady_clock::now() < until; ++poll) {
        if (poll % 20 == 0 && e2e::shows(client, mark)) break;
        float fox = 0, left = 0, right = 0;
        std::vector<float> hedgehogs;
        for (const game::testing::ObjectInfo& o : client.GetObjectTree().objects) {
            if (o.name == name + "Fox") fox = o.positionX;
            else if (o.name == name + "Edge0") left = o.positionX;
            else if (o.name == name + "Edge1") right = o.positionX;
            else if (o.active && o.name.rfind(name + "Hedgehog", 0) == 0) hedgehogs.push_back(o.positionX);
        }
        const float unit = (right - left) / kRunnerEdgesApart; // the close-up's scale on screen
        if (unit <= 0) continue;
        for (float x : hedgehogs)
            if (const float dx = (x - fox) / unit; dx > 1.3f && dx < 2.7f) {
                if (const long long now = framesRun(client); now - lastJump > kRunnerJumpFrames) {
                    EXPECT_NO_THROW(client.Tap(tapArea, 0.05f));
                    lastJump = now;
                }
                break;
            }
    }
    client.SetTimeScale(1.0f);
}

} // namespace e2e
