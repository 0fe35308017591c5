#pragma once
// Registers the types of the story script, the girl-and-cat dialogue and
// the onboarding steps that data may name. Calling it again is harmless.

namespace game {

void registerDialogueTypes();

} // namespace game
