/*
 * Checks a row of slots against a code and moves the hint along it. start() gives each slot its
 * wanted index; from then on a slot calls Check() when a tap makes it right, and Check() looks at
 * the whole row again through getFirstWrong().
 */
#include "game/room/mechanics/Keypad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/hints/HintHandController.h"
#include "game/room/InteractableObjectEvents.h"
#include "game/room/mechanics/KeypadSlot.h"

#include <cctype>

namespace game {

namespace {
constexpr const char* kTag = "Keypad";
} // namespace

// '7' gives 7 and 'c' gives 2. Digits and letters share one range, so '0' and 'A' both ask for
// symbol 0.
int Keypad::GetIntFromString(std::string_view code, size_t index) {
    if (index >= code.size()) return -1;
    // toupper is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII.
    const auto c = static_cast<unsigned char>(code[index]);
    if (c >= '0' && c <= '9') return c - '0';
    const int upper = std::toupper(c);
    if (upper >= 'A' && upper <= 'Z') return upper - 'A';
    return -1;
}

std::string Keypad::CodeProblem(std::string_view code, size_t slots) {
    // Characters beyond the last slot are not looked at, so a code longer than the row counts as
    // fine.
    for (size_t i = 0; i < code.size() && i < slots; ++i)
        if (GetIntFromString(code, i) < 0)
            return "character " + std::to_string(i + 1) + " of code \"" + std::string(code) +
                   "\" is neither a digit nor a letter";
    if (code.size() < slots)
        return "code \"" + std::string(code) + "\" has " + std::to_string(code.size()) + " characters for " +
               std::to_string(slots) + " slots";
    return {};
}

void Keypad::start() {
    slots_.clear();
    for (engine::GameObject* child : gameObject()->children())
        if (auto* slot = child->getComponent<KeypadSlot>()) slots_.emplace_back(slot);
    if (const std::string problem = CodeProblem(code, slots_.size()); !problem.empty())
        engine::Log::error(kTag, GetInteractableName() + ": " + problem + "; it can never be solved");
    // A slot without a usable character gets -1, which no current index equals.
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i]->SetCorrectIndex(GetIntFromString(code, i));
}

int Keypad::getFirstWrong() const {
    // Slots whose handle has expired are passed over, so they don't keep the lock shut.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (const KeypadSlot* slot = slots_[i].get(); slot && !slot->getCorrect()) return static_cast<int>(i);
    return -1;
}

void Keypad::Check() {
    if (solved_) return;
    // This has to run before solved_ is set: ShowHint returns at once on a solved keypad, and the
    // hand would go on pointing at the last slot.
    if (hintActive_) ShowHint();
    // An empty row has no wrong slot either, so it needs its own test to stay unsolved.
    if (getFirstWrong() != -1 || slots_.empty()) return;
    solved_ = true;
    for (const auto& slot : slots_)
        if (slot) slot->isActive = false;
    if (InteractableObjectEvents* events = InteractableObjectEvents::instance.get()) events->completeKeypad.raise(this);
}

void Keypad::ShowHint() {
    if (solved_) return;
    const int wrong = getFirstWrong();
    for (size_t i = 0; i < slots_.size(); ++i)
        if (KeypadSlot* slot = slots_[i].get()) slot->isActive = static_cast<int>(i) == wrong;
    HintHandController* hand = HintHandController::instance.get();
    if (hand) hand->StopHint();
    if (wrong == -1) {
        hintActive_ = false;
        hintTarget_.reset();
        return;
    }
    hintActive_ = true;
    // The slot itself, the object a tap turns (its strip slides away from it while it turns).
    engine::GameObject* slot = slots_[static_cast<size_t>(wrong)]->gameObject();
    hintTarget_ = slot->transform().position();
    if (hand) hand->StartCustomKeypadHint(*hintTarget_, slot);
}

} // namespace game
