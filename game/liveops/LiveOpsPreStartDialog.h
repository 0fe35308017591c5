#pragma once
// How far the player still is from joining the live event (dialog 46). The
// text under the reward panel is the current language's wording of its
// text with "[level]" replaced by the level the player must reach (the
// number needed to start + 1); it is taken from the text table at every
// opening and again after every language change, so it is never the
// wording of an earlier language. A wording that carries no "[level]" is
// shown as it stands. Hints are held while it is open.

#include "game/liveops/LiveOpsHeldHintsDialog.h"

#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

class LiveOpsPreStartDialog : public LiveOpsHeldHintsDialog {
public:
    static constexpr const char* kPlaceholder = "[level]";
    // The template wording older versions kept in the settings store; it is
    // dropped, since it holds one language's wording.
    static constexpr const char* kStoredTemplateKey = "LiveOpsPreStartSpeechBubbleTextOriginal";

    engine::Handle<engine::UiText> contentText;
    int contentTextId = -1; // the wording's text id; -1: the label's own text is the template

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void SetupDialog() { SetupDialogTextUnderRewardPanel(); }
    void SetupRewards() {}
    void SetupDialogTextUnderRewardPanel();
    // After a language change: the new language's wording.
    void TextLocalized();
    void CloseButton();
    void LiveOpsFinishedEvent() { CloseButton(); }

    // The level the player must reach.
    static int LevelToReach();
    // `wording` with every placeholder replaced by `level`.
    static std::string Fill(std::string wording, int level);

private:
    std::string wording() const;
    void languageChanged(const std::string&) { TextLocalized(); }
    void listen(bool on);

    std::string ownTemplate_; // the label's text when it has no text id
    bool listening_ = false;
};

} // namespace game
