#pragma once
// A clue device that sends a text in international Morse code through lamp
// reactions from the moment it starts, for as long as it runs: after a
// 0.4 s lead-in, each dot or dash lights the yellow lamp ("YellowOn" /
// "YellowOff") for `dotDelay` or `dashDelay`, followed by a `dotDelay` gap;
// each character ends with a `spaceDelay` pause and a space stands for one.
// Only A-Z (any case), 0-9 and the space are sent. After the text the red
// lamp shows for `endMessageDelay`, then after `dotDelay` the text starts
// again with "RedOff", "YellowOff" and "MorseCodeStarted". It takes no input
// and never finishes a mini-game. A negative delay is reported at wake with
// the object's path and sent as zero.

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

namespace game {

class MorseLamp : public engine::Behaviour {
public:
    static constexpr float kLeadIn = 0.4f;

    float dotDelay = 0.2f;
    float dashDelay = 0.6f;
    float spaceDelay = 1.0f;
    float endMessageDelay = 1.0f;
    std::string morseMessage;

    void awake() override;
    void start() override { PlayMorseCodeMessage(morseMessage); }

    void PlayMorseCodeMessage(std::string message);
    // The code of a sendable character ("A" -> ".-"); empty for any other.
    static std::string_view CodeOf(char c);
    bool sending() const { return sending_.isRunning() || ending_.isRunning(); }

private:
    engine::Routine Send(std::string message);
    engine::Routine EndOfMessage();

    engine::RoutineHandle sending_;
    engine::RoutineHandle ending_;
};

} // namespace game
