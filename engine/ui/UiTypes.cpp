/*
 * Describes the UI components and the value structs they hold to the type registry, binding a
 * string name to each exposed member, method or property. registerUiTypes is the entry point and
 * runs the two helpers for selectables and layout before adding the rest itself. Within this code
 * a base type is added ahead of the types that name it as their base, and a struct ahead of the
 * component that holds it. The compiler checks the member pointers but not the strings, so a
 * misspelt name only shows when something looks it up.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// Adds the interactive controls, with Selectable ahead of the controls that build on it.
// ToggleGroup is here as the partner of Toggle, though its base is Behaviour.
void registerSelectables(TypeRegistry& reg) {
    // The four structs up to Navigation are records: they have no base and are not components, but
    // plain values kept inside a Selectable. They go in before it so that its colors, spriteState,
    // animationTriggers and navigation fields refer to types already described.
    reg.addRecord<ColorBlock>("ColorBlock")
        .field("normalColor", &ColorBlock::normalColor)
        .field("highlightedColor", &ColorBlock::highlightedColor)
        .field("pressedColor", &ColorBlock::pressedColor)
        .field("selectedColor", &ColorBlock::selectedColor)
        .field("disabledColor", &ColorBlock::disabledColor)
        .field("colorMultiplier", &ColorBlock::colorMultiplier)
        .field("fadeDuration", &ColorBlock::fadeDuration);
    reg.addRecord<SpriteState>("SpriteState")
        .field("highlightedSprite", &SpriteState::highlightedSprite)
        .field("pressedSprite", &SpriteState::pressedSprite)
        .field("selectedSprite", &SpriteState::selectedSprite)
        .field("disabledSprite", &SpriteState::disabledSprite);
    reg.addRecord<AnimationTriggers>("AnimationTriggers")
        .field("normalTrigger", &AnimationTriggers::normalTrigger)
        .field("highlightedTrigger", &AnimationTriggers::highlightedTrigger)
        .field("pressedTrigger", &AnimationTriggers::pressedTrigger)
        .field("selectedTrigger", &AnimationTriggers::selectedTrigger)
        .field("disabledTrigger", &AnimationTriggers::disabledTrigger);
    reg.addRecord<Navigation>("Navigation")
        .field("mode", &Navigation::mode)
        .field("selectOnUp", &Navigation::selectOnUp)
        .field("selectOnDown", &Navigation::selectOnDown)
        .field("selectOnLeft", &Navigation::selectOnLeft)
        .field("selectOnRight", &Navigation::selectOnRight);

    // Fields bind data members and methods bind functions to call by name. A property is given a
    // single accessor and no setter, so the two at the end report state and offer no way to change
    // it here.
    reg.addComponent<Selectable, Behaviour>("Selectable")
        .field("interactable", &Selectable::interactable)
        .field("transition", &Selectable::transition)
        .field("colors", &Selectable::colors)
        .field("spriteState", &Selectable::spriteState)
        .field("animationTriggers", &Selectable::animationTriggers)
        .field("navigation", &Selectable::navigation)
        .field("targetGraphic", &Selectable::targetGraphic)
        .method("Select", &Selectable::select)
        .property("isInteractable", &Selectable::isInteractable)
        .property("currentSelectionState", &Selectable::currentSelectionState);

    // Button, Toggle, Slider, Scrollbar and InputField name Selectable as their base and list only
    // what they add; interactable, colors and the like are not repeated.
    reg.addComponent<Button, Selectable>("Button")
        .field("onClickCalls", &Button::onClickCalls)
        .method("Press", &Button::press);

    // The isOn field binds the member itself, so a write through that pointer runs neither setIsOn
    // nor setIsOnWithoutNotify. Code that relies on what those functions do has to call them by
    // their method names.
    reg.addComponent<Toggle, Selectable>("Toggle")
        .field("isOn", &Toggle::isOn)
        .field("graphic", &Toggle::graphic)
        .field("group", &Toggle::group)
        .field("onValueChangedCalls", &Toggle::onValueChangedCalls)
        .method("SetIsOn", &Toggle::setIsOn)
        .method("SetIsOnWithoutNotify", &Toggle::setIsOnWithoutNotify);

    reg.addComponent<ToggleGroup, Behaviour>("ToggleGroup")
        .field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .method("SetAllTogglesOff", &ToggleGroup::setAllTogglesOff)
        .property("anyTogglesOn", &ToggleGroup::anyTogglesOn);

    // As with Toggle, value can be reached directly or through the two setters. normalizedValue
    // has an accessor only, so a change has to go through value or a setter.
    reg.addComponent<Slider, Selectable>("Slider")
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value)
        .field("direction", &Slider::direction)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChangedCalls", &Slider::onValueChangedCalls)
        .method("SetValue", &Slider::setValue)
        .method("SetValueWithoutNotify", &Slider::setValueWithoutNotify)
        .property("normalizedValue", &Slider::normalizedValue);

    // Offers less than Slider: there is no list of change calls and no setter without
    // notification, so name-based code can't treat the two alike.
    reg.addComponent<Scrollbar, Selectable>("Scrollbar")
        .field("value", &Scrollbar::value)
        .field("size", &Scrollbar::size)
        .field("direction", &Scrollbar::direction)
        .field("handleRect", &Scrollbar::handleRect)
        .method("SetValue", &Scrollbar::setValue);

    // Focus and caret position are exposed as properties only; focus is changed through
    // ActivateInputField and DeactivateInputField, and nothing registered here sets the caret.
    reg.addComponent<InputField, Selectable>("InputField")
        .field("text", &InputField::text)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("characterLimit", &InputField::characterLimit)
        .field("contentType", &InputField::contentType)
        .field("caretBlinkRate", &InputField::caretBlinkRate)
        .field("caretWidth", &InputField::caretWidth)
        .field("caretColor", &InputField::caretColor)
        .method("SetText", &InputField::setText)
        .method("SetTextWithoutNotify", &InputField::setTextWithoutNotify)
        .method("ActivateInputField", &InputField::activateInputField)
        .method("DeactivateInputField", &InputField::deactivateInputField)
        .property("isFocused", &InputField::isFocused)
        .property("caretPosition", &InputField::caretPosition);
}

// Adds the layout components from the general to the specific, so each group finds its base
// already present.
void registerLayout(TypeRegistry& reg) {
    // The base is Component, not Behaviour. UiTree::runLayoutGroups matches that: it checks
    // whether the object is active and never asks a group for an enabled flag. Layout places the
    // children of this one group; nested groups need the innermost-first pass in UiTree.
    reg.addComponent<LayoutGroup, Component>("LayoutGroup")
        .field("paddingLeft", &LayoutGroup::paddingLeft)
        .field("paddingRight", &LayoutGroup::paddingRight)
        .field("paddingTop", &LayoutGroup::paddingTop)
        .field("paddingBottom", &LayoutGroup::paddingBottom)
        .field("childAlignment", &LayoutGroup::childAlignment)
        .method("Layout", &LayoutGroup::layout);

    // An intermediate type holding what the row and column groups share; a field added here
    // reaches both through the base.
    reg.addComponent<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);

    // Adds no members of its own, yet needs the entry: without it the name would be missing from
    // the registry.
    reg.addComponent<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");

    reg.addComponent<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup")
        .field("controlContentHeight", &VerticalLayoutGroup::controlContentHeight);

    // Builds on LayoutGroup directly, so it has to register its own spacing; the one above belongs
    // to another class and isn't inherited.
    reg.addComponent<GridLayoutGroup, LayoutGroup>("GridLayoutGroup")
        .field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("startCorner", &GridLayoutGroup::startCorner)
        .field("startAxis", &GridLayoutGroup::startAxis)
        .field("constraint", &GridLayoutGroup::constraint)
        .field("constraintCount", &GridLayoutGroup::constraintCount);

    reg.addComponent<LayoutElement, Component>("LayoutElement")
        .field("ignoreLayout", &LayoutElement::ignoreLayout)
        .field("minWidth", &LayoutElement::minWidth)
        .field("minHeight", &LayoutElement::minHeight)
        .field("preferredWidth", &LayoutElement::preferredWidth)
        .field("preferredHeight", &LayoutElement::preferredHeight)
        .field("flexibleWidth", &LayoutElement::flexibleWidth)
        .field("flexibleHeight", &LayoutElement::flexibleHeight);

    // Fit is the same function UiTree::runLayoutGroups calls. On an object that also has a group,
    // calling Fit and then Layout by name repeats the order used there.
    reg.addComponent<ContentSizeFitter, Component>("ContentSizeFitter")
        .field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .field("verticalFit", &ContentSizeFitter::verticalFit)
        .method("Fit", &ContentSizeFitter::fit);
}

} // namespace

// Has to run before anything looks these types up by name, as nothing here registers them on
// demand.
void registerUiTypes() {
    TypeRegistry& reg = TypeRegistry::instance();
    registerSelectables(reg);
    registerLayout(reg);

    // The anchors are fractions of the parent's rect and sizeDelta is added to the span between
    // them, so its meaning depends on the anchors. With both anchors equal it is the size itself;
    // with anchors 0 and 1 in a parent 200 wide, a sizeDelta of -20 gives a width of 180, before
    // the object's own scale.
    reg.addComponent<RectTransform, Component>("RectTransform")
        .field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta)
        .property("size", &RectTransform::size);

    // sortingOrder ranks a root canvas only among its own kind, since UiTree draws camera canvases
    // before overlays. scaleFactor is computed by a function and so is a property: it is the
    // number of pixels per canvas unit that UiTree multiplies by.
    reg.addComponent<Canvas, Behaviour>("Canvas")
        .field("renderMode", &Canvas::renderMode)
        .field("worldCamera", &Canvas::worldCamera)
        .field("planeDistance", &Canvas::planeDistance)
        .field("sortingOrder", &Canvas::sortingOrder)
        .property("scaleFactor", &Canvas::scaleFactor);

    // The scaleFactor here is a plain field, a setting that can be written, unlike the property of
    // the same name on Canvas.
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

    // Goes in ahead of UiImage, RawImage and UiText, which get color and raycastTarget from it.
    // The default of raycastTarget is not the same for all: UiText's constructor turns it off.
    reg.addComponent<Graphic, Behaviour>("Graphic")
        .field("color", &Graphic::color)
        .field("raycastTarget", &Graphic::raycastTarget);

    // Shared by two components: UiImage uses it for its nine-slice border, in sprite pixels, and
    // RectMask2D for its padding, which clipping scales as canvas units.
    reg.addRecord<ImageBorder>("ImageBorder")
        .field("left", &ImageBorder::left)
        .field("bottom", &ImageBorder::bottom)
        .field("right", &ImageBorder::right)
        .field("top", &ImageBorder::top);

    // overrideSprite is left out on purpose, being runtime state and not data. A reader of sprite
    // may therefore see another address than the one drawn, which activeSprite() gives. The names
    // of the type and fillMethod values come from the lists in UiImage.h, so a new enumerator
    // needs adding there too.
    reg.addComponent<UiImage, Graphic>("UiImage")
        .field("sprite", &UiImage::sprite)
        .field("type", &UiImage::type)
        .field("fillMethod", &UiImage::fillMethod)
        .field("fillAmount", &UiImage::fillAmount)
        .field("preserveAspect", &UiImage::preserveAspect)
        .field("border", &UiImage::border)
        .field("fillCenter", &UiImage::fillCenter);

    reg.addComponent<RawImage, Graphic>("RawImage")
        .field("texture", &RawImage::texture)
        .field("uvRect", &RawImage::uvRect);

    // alphaCutoff is compared with the sprite's alpha in UiClipping::shapeContains: at 0.5, a
    // texel of alpha 127 (about 0.498) is outside and one of 128 (about 0.502) is inside. It has
    // no effect on a mask without a sprite.
    reg.addComponent<Mask, Behaviour>("Mask")
        .field("showMaskGraphic", &Mask::showMaskGraphic)
        .field("alphaCutoff", &Mask::alphaCutoff);

    reg.addComponent<SoftMask, Behaviour>("SoftMask")
        .field("alpha", &SoftMask::alpha)
        .field("showMaskGraphic", &SoftMask::showMaskGraphic);

    // Positive padding shrinks the visible rect and negative padding extends it beyond the
    // object's own rect.
    reg.addComponent<RectMask2D, Behaviour>("RectMask2D").field("padding", &RectMask2D::padding);

    // The class also derives from TextFields, but only Graphic is named as its base here. The
    // builder is kept in a variable so that addTextFields can add those inherited members to the
    // same entry; without that call the text settings would not be reachable by name.
    TypeBuilder<UiText> text = reg.addComponent<UiText, Graphic>("UiText");
    addTextFields(text);

    // The normalized positions are split in two: each is read as a property and changed through
    // its Set method. ScrollToChild is bound to scrollToChildObject, so searching the C++ code for
    // the registered name alone won't find the function.
    reg.addComponent<ScrollRect, Behaviour>("ScrollRect")
        .field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .field("movementType", &ScrollRect::movementType)
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .field("velocity", &ScrollRect::velocity)
        .method("SetVerticalNormalizedPosition", &ScrollRect::setVerticalNormalizedPosition)
        .method("SetHorizontalNormalizedPosition", &ScrollRect::setHorizontalNormalizedPosition)
        .method("StopMovement", &ScrollRect::stopMovement)
        .method("ScrollToChild", &ScrollRect::scrollToChildObject)
        .property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition)
        .property("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition);

    // SetSelectedGameObject likewise differs from its function, setSelectedObject. The selected
    // object is changed through that method, while firstSelectedGameObject is a plain field.
    reg.addComponent<EventSystem, Behaviour>("EventSystem")
        .field("dragThreshold", &EventSystem::dragThreshold)
        .field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
        .field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .field("inputActionsPerSecond", &EventSystem::inputActionsPerSecond)
        .field("repeatDelay", &EventSystem::repeatDelay)
        .method("SetSelectedGameObject", &EventSystem::setSelectedObject)
        .property("isPointerOverGameObject", &EventSystem::isPointerOverGameObject);
}

} // namespace engine
