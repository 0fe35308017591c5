#pragma once
// The download dialog for a mobile-data connection: its text names the
// megabytes still to download ("#" becomes e.g. "137MB").

#include "game/startup/DownloadDialog.h"

#include <string>

namespace game {

class DownloadOnMobileDataDialog : public DownloadDialog {
public:
    engine::Handle<engine::UiText> dialogTxt;
    std::string dialogTemplate;

    void onEnable() override;
    void FixMBInText();
};

} // namespace game
