#pragma once
// The count of dialogues the player skipped ("numberOfSkippedStories"). The
// third skip asks once whether to switch story dialogues off; from the
// eighth on it asks a second and last time, while they are still on.

namespace game {

class StorySkips {
public:
    static constexpr const char* kCountKey = "numberOfSkippedStories";
    static constexpr const char* kAskedKey = "askedToDisableStories";
    static constexpr const char* kAskedAgainKey = "askedToDisableStories2";

    // Counts one skip; true when it opened the question.
    static bool StorySkipped();
};

} // namespace game
