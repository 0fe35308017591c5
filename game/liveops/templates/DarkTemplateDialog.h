/*
 * Binds the dark template's two texts and two images to entries of a message, using key names held
 * in the dialog, and tells the base which dialog id it has.
 */
#pragma once
// The dark in-app message template (DarkTemplateDialog_Kinoa): a header and
// a body text over a dimmed background.

#include "game/liveops/templates/TemplateDialogBase.h"

#include <string>

namespace game {

class DarkTemplateDialog : public TemplateDialogBase {
public:
    engine::Handle<engine::UiText> headerText;
    engine::Handle<engine::UiText> bodyText;
    engine::Handle<engine::RawImage> characterImage;
    engine::Handle<engine::RawImage> backgorundImage;
    engine::Handle<engine::GameObject> bckgDimBackUp;

    // The key fields hold names of message entries, not the texts, colours or image paths
    // themselves.
    std::string templateKey;
    std::string headerKey;
    std::string bodyKey;
    std::string headerTextColorKey;
    std::string bodyTextColorKey;
    std::string bgImageKey;
    std::string characterImageKey;

    DialogIDs dialogId() const override { return DialogIDs::DarkTemplateDialog_Kinoa; }

protected:
    // Each colour key is passed with its text key, so a text and its colour are set in one call.
    void FillContent(const InAppMessageSO::TemplateData& message) override {
        SetText(headerText, message, headerKey, headerTextColorKey);
        SetText(bodyText, message, bodyKey, bodyTextColorKey);
        ShowImage(backgorundImage, message, bgImageKey);
        ShowImage(characterImage, message, characterImageKey);
    }
};

} // namespace game
