/*
 * Tells the TypeRegistry which render components exist, which type each builds on, and which
 * members data may set under which names. The registrations form one chain of calls per component:
 * fields point at data members, properties at getter functions, and methods at functions that can
 * be called by name. The enum and mesh fields rely on the FieldCodec specializations in
 * RenderFieldCodecs.h.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTextureTarget.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFieldCodecs.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void registerRenderTypes() {
    TypeRegistry& reg = TypeRegistry::instance();

    // The strings are the keys that data uses, so renaming one breaks existing data even though
    // the code still compiles. The aspect is computed by a function, hence a property and not a
    // field.
    reg.addComponent<Camera, Behaviour>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("depth", &Camera::depth)
        .field("cullingMask", &Camera::cullingMask)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("clearFlags", &Camera::clearFlags)
        .field("rect", &Camera::rect)
        .property("aspect", &Camera::aspect);

    // Registered ahead of the renderers that name it as their base. Its two keys differ from the
    // members: "sortingLayer" sets sortingLayerName and "order" sets sortingOrder.
    reg.addComponent<Renderer, Behaviour>("Renderer")
        .field("sortingLayer", &Renderer::sortingLayerName)
        .field("order", &Renderer::sortingOrder);

    // The key "sprite" fills spriteRef, a reference to the picture and not the picture itself;
    // SpriteMask does the same.
    reg.addComponent<SpriteRenderer, Renderer>("SpriteRenderer")
        .field("sprite", &SpriteRenderer::spriteRef)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("maskInteraction", &SpriteRenderer::maskInteraction)
        .field("label", &SpriteRenderer::label)
        .field("labelFont", &SpriteRenderer::labelFont)
        .field("shape", &SpriteRenderer::shape);

    reg.addComponent<SpriteMask, Behaviour>("SpriteMask")
        .field("shape", &SpriteMask::shape)
        .field("sprite", &SpriteMask::spriteRef)
        .field("size", &SpriteMask::size)
        .field("alphaCutoff", &SpriteMask::alphaCutoff)
        .field("customRange", &SpriteMask::customRange)
        .field("frontSortingLayer", &SpriteMask::frontSortingLayer)
        .field("frontOrder", &SpriteMask::frontOrder)
        .field("backSortingLayer", &SpriteMask::backSortingLayer)
        .field("backOrder", &SpriteMask::backOrder);

    reg.addComponent<LineRenderer, Renderer>("LineRenderer")
        .field("points", &LineRenderer::points)
        .field("width", &LineRenderer::width)
        .field("color", &LineRenderer::color)
        .field("loop", &LineRenderer::loop)
        .field("useWorldSpace", &LineRenderer::useWorldSpace);

    // The key "texture" fills textureAddress. The separate member texture, which
    // RenderTextureTarget assigns when it wakes, is not reachable from data here.
    reg.addComponent<MeshRenderer, Renderer>("MeshRenderer")
        .field("mesh", &MeshRenderer::mesh)
        .field("texture", &MeshRenderer::textureAddress)
        .field("color", &MeshRenderer::color);

    reg.addComponent<MeshCollider, Behaviour>("MeshCollider").field("mesh", &MeshCollider::mesh);
    reg.addComponent<RenderTextureTarget, Behaviour>("RenderTextureTarget")
        .field("width", &RenderTextureTarget::width)
        .field("height", &RenderTextureTarget::height)
        .field("showOn", &RenderTextureTarget::showOn);

    // The capitalised names are how the methods are called by name; the C++ functions behind them
    // are lower case.
    reg.addComponent<ParticleSystem, Renderer>("ParticleSystem")
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("seed", &ParticleSystem::seed)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .method("Play", &ParticleSystem::play)
        .method("Stop", &ParticleSystem::stop)
        .method("Clear", &ParticleSystem::clear)
        .property("isPlaying", &ParticleSystem::isPlaying);
}

} // namespace engine
