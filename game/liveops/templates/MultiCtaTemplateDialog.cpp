/*
 * Gathers the call-to-action boxes from the row at each fill and hands them the same message once
 * the shared texts, timer and background are set.
 */
#include "game/liveops/templates/MultiCtaTemplateDialog.h"

#include "game/liveops/templates/CtaBoxBase.h"

namespace game {

// Gives an empty list when there is no row. Looks at direct children only and skips those without
// a box component; the pointers are not owned.
std::vector<CtaBoxBase*> MultiCtaTemplateDialog::Boxes() const {
    std::vector<CtaBoxBase*> boxes;
    engine::RectTransform* row = horizontalLayoutransform.get();
    if (!row) return boxes;
    for (engine::GameObject* child : row->gameObject()->children())
        if (auto* box = child->getComponent<CtaBoxBase>()) boxes.push_back(box);
    return boxes;
}

void MultiCtaTemplateDialog::FillContent(const InAppMessageSO::TemplateData& message) {
    SetText(headerText, message, headerTextKey, headerTextColorKey);
    SetText(upperText, message, upperTextKey, upperTextColorKey);
    SetText(finePrintText, message, finePringTextKey, "");
    ShowForButton(xButtonObj, message, xButtonKey);
    StartTimer(timerObj, timerText, message);
    ShowImage(backgorundImage, message, bgImageKey);
    const bool hasHeader = message.Text(headerTextKey) != nullptr;
    for (CtaBoxBase* box : Boxes()) box->Fill(message, hasHeader);
}

} // namespace game
