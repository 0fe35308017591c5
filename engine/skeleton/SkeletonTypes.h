#pragma once
// Registers the skeleton component and its data fields:
//   SkeletonAnimation  skeletonData (content address), initialSkin,
//                      animationName, loop, timeScale, unscaledTime, color,
//                      maskInteraction (plus Renderer's sortingLayer, order);
//                      method ClearTracks; properties isValid, animationNames,
//                      skinNames, slotNames
// Calling again is harmless.

namespace engine {

void registerSkeletonTypes();

} // namespace engine
