#pragma once
// The special-font download dialog: part 0 offers the download (download
// and later buttons), part 1 shows its progress, part 2 its failure (try
// again and later). Its texts come in one variant per language; the
// objects "info_XX", "download_XX", "downloading_XX" and "header_XX" below
// it are shown for the chosen variant XX only.

#include "game/startup/PartedDownloadDialog.h"

#include <string>

namespace game {

class DownloadFontDialog : public PartedDownloadDialog {
public:
    // The variant of a font key: "special_font_korean" -> "KO", ... "EN" otherwise.
    static std::string VariantOf(const std::string& key);

    void onEnable() override;
    void SetProgress(float p); // 0 to 1
    void SetUpInfoText(const std::string& key);
    void DownloadButtonClicked();
    void TryAgainButtonClicked();
    void LaterButtonClicked();
    void DownloadFailed();
};

} // namespace game
