#pragma once
// What the download dialogs share: their parts (offer, progress, failure,
// ...), of which exactly one shows, and a progress bar with its percent
// text.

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

class PartedDownloadDialog : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> parts;
    engine::Handle<engine::UiImage> progressBar;
    engine::Handle<engine::UiText> percentProgressText;

    // Shows part n and hides every other.
    void EnablePart(int n);
    // The index of the part shown; -1 for none.
    int shownPart() const;

protected:
    // Bar filled to `fill` (0 to 1), text as given; either may be missing.
    void showProgress(float fill, const std::string& text);
};

} // namespace game
