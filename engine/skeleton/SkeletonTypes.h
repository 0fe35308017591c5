#pragma once
// Registers the skeleton component and its data fields:
//   SkeletonAnimation  skeletonData (content address), initialSkin,
//                      animationName, loop, timeScale, unscaledTime, color,
//                      maskInteraction (plus Renderer's sortingLayer, order);
//                      method ClearTracks; properties isValid, animationNames,
//                      skinNames, slotNames
//   SkeletonGraphic    pixelsPerUnit (plus Graphic's fields): draws the
//                      object's skeleton on its canvas
// Calling again is harmless.

namespace engine {

void registerSkeletonTypes();

} // namespace engine
