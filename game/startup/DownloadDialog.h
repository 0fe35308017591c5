#pragma once
// A download dialog for the remaining rooms (the additional-content dialogs
// 29 to 32, by myId): part 0 the offer, part 1 the progress, part 2 the
// failure (try again), part 3 the server error. Its download is of every
// pack, reported back here by the level packs' controller.

#include "game/ui/DialogIDs.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class UiImage;
class UiText;
} // namespace engine

namespace game {

class DownloadDialog : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> parts;
    engine::Handle<engine::UiImage> progressBar;
    engine::Handle<engine::UiText> percentProgressText;
    DialogIDs myId = DialogIDs::AdditionalContentWifiDialog;
    bool downloadInProgress = false;
    int numberOfLevelsToDownload = 5;
    int numberOfCompleted = 0;

    void onEnable() override;
    void EnablePart(int index);
    void DownloadButtonClicked();
    void TryAgainAutoDownload() { DownloadButtonClicked(); }
    void SetProgress(int percent);
    void DownloadFailed();
    void DownloadFailedServerError();
    void DownloadComplete();
    void SetSizeOfDownload(float megabytes);
    int shownPart() const;
};

} // namespace game
