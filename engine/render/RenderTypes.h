#pragma once
// Registers the render components and their data fields:
//   Camera          orthographicSize, depth, cullingMask, backgroundColor,
//                   clearFlags (SolidColor|Depth|Nothing), rect [x, y, w, h]
//   Renderer        sortingLayer (name), order   (base of the renderers below)
//   SpriteRenderer  sprite (content address), color, flipX, flipY,
//                   maskInteraction (None|VisibleInsideMask|VisibleOutsideMask)
//   SpriteMask      shape (Sprite|Rectangle), sprite, size, alphaCutoff,
//                   customRange, frontSortingLayer, frontOrder,
//                   backSortingLayer, backOrder
//   LineRenderer    points, width, color, loop, useWorldSpace
//   MeshRenderer    mesh {vertices, uvs, triangles}, texture (sprite address), color
//   ParticleSystem  playOnAwake, emissionRate, lifetime, startSize,
//                   startColor, startSpeed, seed, maxParticles;
//                   methods Play, Stop, Clear; property isPlaying
// Calling again is harmless.

namespace engine {

void registerRenderTypes();

} // namespace engine
