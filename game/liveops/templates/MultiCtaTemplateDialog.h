#pragma once
// What the two- and three-box template dialogs share: header, upper text,
// countdown, fine print, close button and the row of boxes. The boxes are
// the call-to-action boxes under horizontalLayoutransform, in child order;
// each is filled and laid out for the message's box size, with a header
// when the message has a header text.

#include "game/liveops/templates/TemplateDialogBase.h"

#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace game {

class CtaBoxBase;

class MultiCtaTemplateDialog : public TemplateDialogBase {
public:
    engine::Handle<engine::UiText> headerText;
    engine::Handle<engine::UiText> upperText;
    engine::Handle<engine::GameObject> timerObj;
    engine::Handle<engine::UiText> timerText;
    engine::Handle<engine::RawImage> backgorundImage;
    engine::Handle<engine::GameObject> xButtonObj;
    engine::Handle<engine::UiText> finePrintText;
    engine::Handle<engine::RectTransform> horizontalLayoutransform;

    std::string templateKey;
    std::string bgImageKey;
    std::string xButtonKey;
    std::string headerTextKey;
    std::string headerTextColorKey;
    std::string upperTextKey;
    std::string upperTextColorKey;
    std::string finePringTextKey;

    std::vector<CtaBoxBase*> Boxes() const;

protected:
    void FillContent(const InAppMessageSO::TemplateData& message) override;
};

} // namespace game
