/*
 * Turns a message into a filled and laid-out call-to-action box. Fill writes texts, colours,
 * badges, rewards, buttons and images by the key names held in the box, then SetUpBoxRect applies
 * the sizes and positions, and RefreshCanvas lays out the labels last because it reads their final
 * rectangles. The small helpers skip handles that resolve to null, so a box may leave out elements
 * it has no use for.
 */
#include "game/liveops/templates/CtaBoxBase.h"

#include "engine/ui/Canvas.h"
#include "game/liveops/templates/TemplateDialogBase.h"
#include "game/localization/LanguageManager.h"

#include <algorithm>

namespace game {

namespace {

void setY(const engine::Handle<engine::RectTransform>& rect, float y) {
    if (engine::RectTransform* r = rect.get()) r->anchoredPosition.y = y;
}
// The object form looks up the RectTransform itself; an object without one is left where it is.
// Like the form above, it keeps x.
void setY(const engine::Handle<engine::GameObject>& object, float y) {
    if (engine::GameObject* o = object.get())
        if (auto* r = o->getComponent<engine::RectTransform>()) r->anchoredPosition.y = y;
}
void setPosition(const engine::Handle<engine::RectTransform>& rect, engine::Vec2 at) {
    if (engine::RectTransform* r = rect.get()) r->anchoredPosition = at;
}
// Axis 0 is the width and axis 1 the height.
void setSize(const engine::Handle<engine::RectTransform>& rect, float width, float height) {
    if (engine::RectTransform* r = rect.get()) {
        r->setSizeWithCurrentAnchors(0, width);
        r->setSizeWithCurrentAnchors(1, height);
    }
}
// Uses the label's rectangle as it is now, so a later change of size or text needs another call.
void layOut(const engine::Handle<engine::UiText>& label) {
    if (engine::UiText* t = label.get())
        if (auto* r = t->gameObject()->getComponent<engine::RectTransform>()) t->layoutFor(r->size());
}

} // namespace

// For an entry with width 400, height 300, yPos 20 and scale 0.5, both rectangles become 400 by
// 300, boxRectYObj moves to y 20, and boxRectObj gets local scale (0.5, 0.5, 1). The size stays
// 400 by 300, since the scale is applied separately.
void CtaBoxBase::SetUpBoxRect(const std::string& boxSize, bool hasHeader) {
    const std::vector<BoxSettingsData>& list = hasHeader ? boxSettingsDataWithHeader : boxSettingsDataWithoutHeader;
    auto it = std::find_if(list.begin(), list.end(), [&](const BoxSettingsData& d) { return d.boxType == boxSize; });
    if (it != list.end()) {
        setSize(boxRectObj, it->width, it->height);
        setSize(boxRectYObj, it->width, it->height);
        setY(boxRectYObj, it->yPos);
        if (engine::RectTransform* box = boxRectObj.get()) box->transform().setLocalScale({it->scale, it->scale, 1});
    }
    // Both badges take just y from the stored position and keep their own x, while the rows, price
    // and button take both coordinates.
    setY(resourceBadge, (hasHeader ? resBadgePos_WithHeader : resBadgePos_WithoutHeader).y);
    setPosition(firsRowRect, hasHeader ? firstRowPos_WithHeader : firstRowPos_WithoutHeader);
    setPosition(secondRowRect, hasHeader ? secondRowPos_WithHeader : secondRowPos_WithoutHeader);
    setPosition(oldPriceRect, hasHeader ? oldPricePos_WithHeader : oldPricePos_WithoutHeader);
    setPosition(ctaButtonRect, hasHeader ? ctaButtonPos_WithHeader : ctaButtonPos_WithoutHeader);
    setY(discountBadge, (hasHeader ? badgePos_WithHeader : badgePos_WithoutHeader).y);
}

void CtaBoxBase::RefreshCanvas() {
    layOut(resoruceHeaderText);
    layOut(resoruceBadgeText);
    layOut(oldPriceText);
    layOut(discountBadgeText);
    engine::Canvas::forceUpdateCanvases();
}

// True when the current language is in the owning dialog's list, compared exactly. Without a
// language manager or an owner the answer is false.
bool CtaBoxBase::IsTxtForLangNormal() const {
    if (!LanguageManager::instance.get()) return false;
    const TemplateDialogBase* dialog = owner();
    if (!dialog) return false;
    const std::string language = LanguageManager::ReturnCurrentLanguage();
    const auto& list = dialog->listOfLanguagesForNormalTxt;
    return std::find(list.begin(), list.end(), language) != list.end();
}

void CtaBoxBase::Fill(const InAppMessageSO::TemplateData& message, bool hasHeader) {
    TemplateDialogBase::SetText(resoruceHeaderText, message, resourceHeaderTextKey, resourceHeaderTextColorKey);
    TemplateDialogBase::SetText(resoruceBadgeText, message, resourceBadgeTextKey, resourceBadgeTextColorKey);
    if (engine::GameObject* badge = resourceBadge.get()) {
        // The badge shows just when the message has an entry for its text, so a box reused for
        // another message hides a badge left from the last one.
        badge->setActive(message.Text(resourceBadgeTextKey) != nullptr);
        TemplateDialogBase::SetColor(badge->getComponent<engine::UiImage>(), message, resourceBadgeColorKey);
    }
    TemplateDialogBase::SetText(discountBadgeText, message, discountBadgeTextKey, discountbadgeTextColorKey);
    if (engine::GameObject* badge = discountBadge.get()) {
        badge->setActive(message.Text(discountBadgeTextKey) != nullptr);
        TemplateDialogBase::SetColor(badge->getComponent<engine::UiImage>(), message, discountbadgeColorKey);
    }
    TemplateDialogBase::SetText(oldPriceText, message, softBilingPriceTextKey, "");
    TemplateDialogBase::FillRewards(rewardsListFirstRow, message, mainButtonKey);
    TemplateDialogBase::FillRewards(rewardsListSecondRow, message, mainButtonKey);
    TemplateDialogBase::FillButtons(buttonsList, message);
    TemplateDialogBase::ShowImage(boxBackgorundImage, message, boxbgImageKey);
    // The second image's key is the first with "_2" added, so "bg" gives "bg_2". An empty key
    // stays empty instead of becoming a bare "_2".
    TemplateDialogBase::ShowImage(boxBackgorundImage_2, message, boxbgImageKey.empty() ? std::string() : boxbgImageKey + "_2");
    const InAppMessageSO::Texts* size = message.Text(boxSizeKey);
    // A message without a size entry still gets here, because the header choice must be applied to
    // the rows and badges either way.
    SetUpBoxRect(size ? size->txt_value : std::string(), hasHeader);
    RefreshCanvas();
}

} // namespace game
