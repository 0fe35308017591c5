#pragma once
// Gathers the progress record from the running game (PrepareToSave) and puts
// a loaded one back (LoadFromSave): level states by name, the level list
// reordered (done, active, final, locked) with its active index, the
// tutorial, language, sound, music, vibration and story switches, the
// inventory (ad removal and a bought pass are never lost), the battle-pass
// reward keys and the story evidence. The active level is then restarted
// when its pack is on the device; otherwise the main menu and the download
// wall open, and the level starts once one of the download dialogs closes.
// Main thread; reached through `instance`.

#include "game/startup/save/SaveStatics.h"
#include "game/startup/save/ProgressRecord.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/util/DateTime.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace game {

class SingleLevel;
enum class DialogIDs;

class AndroidCloudSaveLoad : public engine::Behaviour {
public:
    static inline engine::Handle<AndroidCloudSaveLoad>& instance = saveStatics.androidCloudSaveLoad;

    static constexpr const char* kTutorialKey = "TutorialCompleted";
    static constexpr const char* kLanguageKey = "CurrentLanguage";
    static constexpr const char* kStoryDialogsKey = "storyDialogsDisabled";
    static constexpr const char* kBattlePassBoughtKey = "battlePassBought";
    static constexpr const char* kStoryKey = "StoryAssetsCollected";
    static constexpr const char* kDiaryKey = "isDiaryButtonActive";
    static constexpr const char* kSwitchValue = "sss";
    static constexpr const char* kMarkerValue = "aaa";
    static constexpr std::array<const char*, 3> kBattlePassKeys{"BattlePassVipCollected", "BattlePassFreeCollected",
                                                                "BattlePassDoubleFreeCollected"};

    ProgressRecord googleCloudPrefs;
    engine::Event<> androidCloudLoaded;
    bool waitingToLoadLevelAfterDownload = false;
    std::array<std::string, 12> monthsText{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

    void awake() override;
    void onDestroy() override;

    ProgressRecord PrepareToSave();
    void LoadFromSave(const ProgressRecord& record);
    std::string GetFormatedTime() const;
    // The save-time text of a local date and time.
    std::string FormatTime(const engine::DateTime& local) const;
    static std::string DaySuffix(int day);

    void ReorderLevelsAfterCloudLoad();
    void SaveReorderedLevelOrder(const std::vector<std::shared_ptr<SingleLevel>>& levels);
    void LoadBattlePassProgress(const ProgressRecord& record);
    bool IsActiveLevelDownloaded() const;
    engine::Routine ShowDownloadDialogAfterDelay();
    void OnDialogClosedAfterCloudLoad(DialogIDs id);

private:
    void StopListening();
    bool listening_ = false;
};

} // namespace game
