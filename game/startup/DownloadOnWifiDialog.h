#pragma once
// The download dialog for a Wi-Fi connection; it adds nothing to the
// plain download dialog.

#include "game/startup/DownloadDialog.h"

namespace game {

class DownloadOnWifiDialog : public DownloadDialog {};

} // namespace game
