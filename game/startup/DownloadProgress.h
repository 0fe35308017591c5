#pragma once
// The progress bar and percent text of the pack download dialogs: above
// 98 % the bar is full and the text says 100%.

namespace engine {
class UiImage;
class UiText;
} // namespace engine

namespace game {

class DownloadProgress {
public:
    // Either may be null.
    static void Show(int percent, engine::UiImage* bar, engine::UiText* text);
};

} // namespace game
