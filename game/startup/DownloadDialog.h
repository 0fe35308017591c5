#pragma once
// A download dialog for the remaining rooms (the additional-content dialogs
// 29 to 32, by myId): part 0 the offer, part 1 the progress, part 2 the
// failure (try again), part 3 the server error. Its download is of every
// pack, reported back here by the level packs' controller.

#include "game/startup/PartedDownloadDialog.h"
#include "game/ui/DialogIDs.h"

namespace game {

class DownloadDialog : public PartedDownloadDialog {
public:
    DialogIDs myId = DialogIDs::AdditionalContentWifiDialog;
    bool downloadInProgress = false;
    int numberOfLevelsToDownload = 5;
    int numberOfCompleted = 0;

    void onEnable() override;
    void DownloadButtonClicked();
    void TryAgainAutoDownload() { DownloadButtonClicked(); }
    void SetProgress(int percent);
    void DownloadFailed();
    void DownloadFailedServerError();
    void DownloadComplete();
    void SetSizeOfDownload(float megabytes);
};

} // namespace game
