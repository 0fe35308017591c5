#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void registerUiTypes() {
    TypeRegistry& reg = TypeRegistry::instance();

    reg.addComponent<RectTransform, Component>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .property("size", &RectTransform::size);

    reg.addComponent<Canvas, Behaviour>("Canvas")
        .field("renderMode", &Canvas::renderMode)
        .field("worldCamera", &Canvas::worldCamera)
        .field("planeDistance", &Canvas::planeDistance)
        .field("sortingOrder", &Canvas::sortingOrder)
        .property("scaleFactor", &Canvas::scaleFactor);

    reg.addComponent<CanvasScaler, Component>("CanvasScaler")
        .field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .field("scaleFactor", &CanvasScaler::scaleFactor)
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);

    reg.addComponent<CanvasGroup, Component>("CanvasGroup")
        .field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

    reg.addComponent<Graphic, Behaviour>("Graphic")
        .field("color", &Graphic::color)
        .field("raycastTarget", &Graphic::raycastTarget);

    reg.addComponent<UiImage, Graphic>("UiImage")
        .field("sprite", &UiImage::sprite)
        .field("type", &UiImage::type)
        .field("fillMethod", &UiImage::fillMethod)
        .field("fillAmount", &UiImage::fillAmount)
        .field("preserveAspect", &UiImage::preserveAspect);

    TypeBuilder<UiText> text = reg.addComponent<UiText, Graphic>("UiText");
    addTextFields(text);

    reg.addComponent<Button, Behaviour>("Button")
        .field("interactable", &Button::interactable)
        .field("onClickCalls", &Button::onClickCalls)
        .method("Press", &Button::press)
        .property("isInteractable", &Button::isInteractable);

    reg.addComponent<ScrollRect, Behaviour>("ScrollRect")
        .field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .method("SetVerticalNormalizedPosition", &ScrollRect::setVerticalNormalizedPosition)
        .method("StopMovement", &ScrollRect::stopMovement)
        .property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition);

    reg.addComponent<Scrollbar, Behaviour>("Scrollbar")
        .field("value", &Scrollbar::value)
        .method("SetValue", &Scrollbar::setValue);

    reg.addComponent<VerticalLayoutGroup, Component>("VerticalLayoutGroup")
        .field("spacing", &VerticalLayoutGroup::spacing)
        .field("paddingTop", &VerticalLayoutGroup::paddingTop)
        .field("paddingBottom", &VerticalLayoutGroup::paddingBottom)
        .field("controlContentHeight", &VerticalLayoutGroup::controlContentHeight)
        .method("Layout", &VerticalLayoutGroup::layout);

    reg.addComponent<EventSystem, Behaviour>("EventSystem")
        .field("dragThreshold", &EventSystem::dragThreshold)
        .property("isPointerOverGameObject", &EventSystem::isPointerOverGameObject);
}

} // namespace engine
