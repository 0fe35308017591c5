#pragma once
// The special-font download dialog: part 0 offers the download (download
// and later buttons), part 1 shows its progress, part 2 its failure (try
// again and later). Its texts come in one variant per language; the
// objects "info_XX", "download_XX", "downloading_XX" and "header_XX" below
// it are shown for the chosen variant XX only.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class UiImage;
class UiText;
} // namespace engine

namespace game {

class DownloadFontDialog : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> parts;
    engine::Handle<engine::UiImage> progressBar;
    engine::Handle<engine::UiText> percentProgressText;

    // The variant of a font key: "special_font_korean" -> "KO", ... "EN" otherwise.
    static std::string VariantOf(const std::string& key);

    void onEnable() override;
    void EnablePart(int n);
    void SetProgress(float p); // 0 to 1
    void SetUpInfoText(const std::string& key);
    void DownloadButtonClicked();
    void TryAgainButtonClicked();
    void LaterButtonClicked();
    void DownloadFailed();
    int shownPart() const;
};

} // namespace game
