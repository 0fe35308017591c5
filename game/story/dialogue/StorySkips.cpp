/*
 * Counts skips in the settings store and shows the disable dialog at most once per stored key,
 * first from the third skip on.
 */
#include "game/story/dialogue/StorySkips.h"

#include "engine/services/SettingsStore.h"
#include "game/EngineAccess.h"
#include "game/story/StoryStatics.h"
#include "game/ui/UIManager.h"

namespace game {

bool StorySkips::StorySkipped() {
    engine::SettingsStore& store = settingsStore();
    const int n = store.getInt(kCountKey) + 1;
    store.setInt(kCountKey, n);
    if (n < 3) return false;
    const char* ask = nullptr;
    // Skip 3 stores the first key, so skips 4 to 7 ask nothing and the second key waits for skip
    // 8.
    if (!store.hasKey(kAskedKey)) ask = kAskedKey;
    else if (n >= 8 && StoryConstants::storyDialogsEnabled && !store.hasKey(kAskedAgainKey)) ask = kAskedAgainKey;
    if (!ask) return false;
    // Only the key's presence is tested here, not its value.
    store.setString(ask, "aaa");
    UIManager::Show(DialogIDs::DisableStoryDialog);
    return true;
}

} // namespace game
