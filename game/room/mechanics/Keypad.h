#pragma once
// A combination lock standing in the room: its direct children with a
// KeypadSlot are the slots, in child order, and character i of `code` is the
// symbol slot i must show (a digit its value, a letter A-Z in either case
// 0-25). When the last slot becomes right the slots lock and completeKeypad
// is raised, once. The hint leaves only the first wrong slot tappable and
// follows the next wrong one each time it is made right. A code that is
// shorter than the row or holds another character is reported when the
// keypad starts; the slots it leaves out can never be right. Main thread only.

#include "game/room/InteractableObject.h"

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class KeypadSlot;

class Keypad : public InteractableObject {
public:
    std::string code;

    void start() override;

    // The symbol index of code[index]; -1 past the end or for a character
    // that is neither a digit nor a letter A-Z.
    static int GetIntFromString(std::string_view code, size_t index);
    // What is wrong with a code for a row of `slots`; empty when nothing.
    static std::string CodeProblem(std::string_view code, size_t slots);

    void Check();
    void ShowHint();
    int getFirstWrong() const;
    bool HintActive() const { return hintActive_; }
    bool Solved() const { return solved_; }
    // Where the hint hand points (the first wrong slot's strip), while the
    // hint runs.
    std::optional<engine::Vec3> HintTarget() const { return hintTarget_; }
    const std::vector<engine::Handle<KeypadSlot>>& Slots() const { return slots_; }

private:
    std::vector<engine::Handle<KeypadSlot>> slots_;
    std::optional<engine::Vec3> hintTarget_;
    bool hintActive_ = false;
    bool solved_ = false;
};

} // namespace game
