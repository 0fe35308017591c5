/*
 * Sends a text as Morse code by firing reactions that switch a yellow lamp, then a red one as the
 * end signal, and starts over. Send and EndOfMessage are routines that hand over to each other,
 * and their two handles let a new call cut off whichever is running.
 */
#include "game/puzzles/clue/MorseLamp.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
// The order matters: CodeOf expects A to Z at 0 to 25 and the digits 0 to 9 at 26 to 35. For '3'
// it reads index 29, "...--".
constexpr std::array<std::string_view, 36> kAlphabet = {
    ".-",   "-...", "-.-.", "-..",  ".",    "..-.", "--.",  "....", "..",   ".---", "-.-",  ".-..",
    "--",   "-.",   "---",  ".--.", "--.-", ".-.",  "...",  "-",    "..-",  "...-", ".--",  "-..-",
    "-.--", "--..", "-----", ".----", "..---", "...--", "....-", ".....", "-....", "--...", "---..", "----."};

float atLeastZero(float seconds) { return std::max(seconds, 0.0f); }
} // namespace

std::string_view MorseLamp::CodeOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return kAlphabet[static_cast<size_t>(c - 'A')];
    if (c >= '0' && c <= '9') return kAlphabet[static_cast<size_t>(26 + c - '0')];
    return {};
}

void MorseLamp::awake() {
    const std::string where = puzzle::objectPath(gameObject());
    for (auto [name, value] : {std::pair{"dotDelay", dotDelay}, std::pair{"dashDelay", dashDelay},
                               std::pair{"spaceDelay", spaceDelay}, std::pair{"endMessageDelay", endMessageDelay}})
        if (value < 0) puzzle::report("MorseLamp", gameObject(), std::string(name) + " is negative; zero is used");
    if (std::none_of(morseMessage.begin(), morseMessage.end(), [](char c) { return !CodeOf(c).empty(); }))
        engine::Log::warning("MorseLamp", where + ": the message has nothing to send; only the end signal shows");
}

void MorseLamp::PlayMorseCodeMessage(std::string message) {
    // A stop can fall in the middle of a symbol with a lamp lit, which is why both lamps are
    // switched off next.
    stopRoutine(sending_);
    stopRoutine(ending_);
    puzzle::fire("RedOff");
    puzzle::fire("YellowOff");
    sending_ = startRoutine(Send(std::move(message)), "Send");
    puzzle::fire("MorseCodeStarted");
}

// The text is taken by value so that the coroutine keeps its own copy across the waits.
engine::Routine MorseLamp::Send(std::string message) {
    co_await engine::WaitSeconds{kLeadIn};
    const float dot = atLeastZero(dotDelay);
    for (char c : message) {
        // Tested before the lookup, because a space has no code and would be skipped without a
        // pause.
        if (c == ' ') {
            co_await engine::WaitSeconds{atLeastZero(spaceDelay)};
            continue;
        }
        const std::string_view code = CodeOf(c);
        if (code.empty()) continue;
        for (char symbol : code) {
            puzzle::fire("YellowOn");
            co_await engine::WaitSeconds{symbol == '.' ? dot : atLeastZero(dashDelay)};
            puzzle::fire("YellowOff");
            co_await engine::WaitSeconds{dot};
        }
        // Adds to the dot pause after the last symbol: with a dot of 0.2 and a space of 0.6,
        // letters are 0.8 s apart and words 1.4 s.
        co_await engine::WaitSeconds{atLeastZero(spaceDelay)};
    }
    sending_ = {};
    ending_ = startRoutine(EndOfMessage(), "EndOfMessage");
}

engine::Routine MorseLamp::EndOfMessage() {
    puzzle::fire("RedOn");
    co_await engine::WaitSeconds{atLeastZero(endMessageDelay)};
    puzzle::fire("RedOff");
    co_await engine::WaitSeconds{atLeastZero(dotDelay)};
    // Cleared before the restart, because PlayMorseCodeMessage stops the routine in `ending_`,
    // which would be this one.
    ending_ = {};
    PlayMorseCodeMessage(morseMessage);
}

} // namespace game
