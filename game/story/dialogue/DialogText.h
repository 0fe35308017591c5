#pragma once
// One character's speech text. Say shows the text object with the text (a
// font for the player's language applied by an OnlyLocalizeFont beside the
// label, when there is one), at once or typed one character a frame; no
// text or an empty one hides the object. Typing runs on the dialog bus.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

class ScriptableText;

class DialogText : public engine::Behaviour {
public:
    engine::Handle<engine::UiText> dialogText;

    void Say(const ScriptableText* text, bool animated);
    std::string shownText() const; // what the label shows now

private:
    static engine::Routine Type(engine::Handle<DialogText> self, std::string text);
    void show(const std::string& text);
    engine::RoutineHandle tempCor_;
};

} // namespace game
