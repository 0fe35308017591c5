#pragma once
// The reset-all-progress confirmation. Yes turns the story on again (in
// memory and by deleting "storyDisabledByUser", so it stays on after a
// restart), locks every level but the first, forgets the collected
// evidence, deletes "TutorialCompleted" and "isDiaryButtonActive", saves
// the settings store at once and closes the dialog.

#include "engine/core/Behaviour.h"

namespace game {

class ResetProgressDialog : public engine::Behaviour {
public:
    void YesButton();
};

} // namespace game
