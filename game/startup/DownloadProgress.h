#pragma once
// The percentage the pack download dialogs show: above 98 % the bar is
// full and the text says 100%.

namespace engine {
class UiImage;
class UiText;
} // namespace engine

namespace game {

class DownloadProgress {
public:
    static int Shown(int percent) { return percent > 98 ? 100 : percent; }
    // Either may be null.
    static void Show(int percent, engine::UiImage* bar, engine::UiText* text);
};

} // namespace game
