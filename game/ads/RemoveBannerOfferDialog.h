#pragma once
// The remove-banner offer (dialog OfferRemoveBanner): "watch" buys the
// offer's video item, back closes the dialog. Its text gets the offer's
// hours in place of the stretch between the "[x]" and "[y]" markers. The
// template is the current language's text `textId` (read again at each
// enable and each applied language), else the label's own first text; the
// label's font follows the language through its OnlyLocalizeFont.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

#include <string>

namespace game {

class RemoveBannerOfferDialog : public engine::Behaviour {
public:
    engine::Handle<engine::UiText> dialog_text;
    int textId = -1;

    void onEnable() override;
    void onDisable() override;
    void BackButton();
    void WatchVideoButtonClicked();
    void LocalizedText();

    // The text with every stretch from the earlier marker through the later
    // one replaced by the hours; unchanged when a marker is missing.
    static std::string FillDuration(const std::string& text, const std::string& hours);
    static std::string HoursText(float hours);

private:
    std::string Template();
    void OnLanguageApplied(const std::string& language);

    std::string template_;
    bool listening_ = false;
    bool listeningToLanguage_ = false;
};

} // namespace game
