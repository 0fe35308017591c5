#pragma once
// Registers the UI components that data may name, with their fields:
//   RectTransform        anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta
//   Canvas               renderMode, worldCamera, planeDistance, sortingOrder
//   CanvasScaler         uiScaleMode, scaleFactor, referenceResolution, matchWidthOrHeight
//   CanvasGroup          alpha, interactable, blocksRaycasts, ignoreParentGroups
//   Graphic (abstract)   color, raycastTarget
//   UiImage              sprite, type, fillMethod, fillAmount, preserveAspect
//   UiText               text, fontSize, alignment and the other text fields
//                        (engine/text/TextFields.h: font, richText, wrap, overflow, ...)
//   Button               interactable, onClickCalls; method Press
//   ScrollRect           content, viewport, verticalScrollbar, horizontal, vertical,
//                        inertia, decelerationRate
//   Scrollbar            value
//   VerticalLayoutGroup  spacing, paddingTop, paddingBottom, controlContentHeight
//   EventSystem          dragThreshold
// Call once at start-up, before loading data; calling again is harmless.

namespace engine {

void registerUiTypes();

} // namespace engine
