#include "game/ui/presentation/SetSorting.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {

bool SetSorting::Refresh() {
    engine::GameObject& go = *gameObject();
    engine::Renderer* r = nullptr;
    switch (type) {
    case SortingLayerType::Mesh: r = go.getComponent<engine::Renderer>(); break;
    case SortingLayerType::Particle: r = go.getComponent<engine::ParticleSystem>(); break;
    case SortingLayerType::Trail: r = go.getComponent<engine::LineRenderer>(); break;
    case SortingLayerType::Sprite: r = go.getComponent<engine::SpriteRenderer>(); break;
    case SortingLayerType::SkinedMesh: r = go.getComponent<engine::SkeletonAnimation>(); break;
    }
    if (!r) {
        engine::Log::warning("SetSorting", go.name() + " has no renderer of its type");
        return false;
    }
    r->sortingLayerName = sorting.layer;
    r->sortingOrder = sorting.order;
    return true;
}

} // namespace game
