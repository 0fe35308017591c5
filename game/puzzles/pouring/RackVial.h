#pragma once
// A vial of the vial rack: four layer places `pozicije`, top first, each
// holding at most one layer (a VialLayer object, its child) copied from the
// colour templates `boje` (upper shapes at 0 to 2 for colours 1 to 3, bottom
// shapes at 3 to 5 for colours 4 to 6). It starts with a copy of the
// template of colour `nizBojaZaInstanciranjeNaPocetku`[i] at place i (a
// number no template has leaves it empty). Added layers go to the lowest
// free place in the shape of that place; the top layer is removed at once.
// After every change the vial counts its layers: IsFull at `maxDuzinaNiza`,
// isEmpty at none, singleColor when the bottom layer completes four of one
// colour pair (blueVialPosition its position for colours 2 and 5, zero
// otherwise). The counts are current as soon as the change is made.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzles/pouring/VialLayer.h"

#include <string>
#include <vector>

namespace game {

class RackVial : public engine::Behaviour {
public:
    static constexpr int kTemplates = 6;
    static constexpr int kPairLayers = 4;

    std::vector<engine::Handle<engine::GameObject>> pozicije;
    std::vector<engine::Handle<engine::GameObject>> boje;
    std::vector<int> nizBojaZaInstanciranjeNaPocetku;
    int maxDuzinaNiza = 4;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;

    int lastColorIndex = 0;
    bool IsFull = false;
    bool isEmpty = false;
    bool singleColor = false;
    engine::Vec3 blueVialPosition{};

    void start() override;
    void InstantiateColors();
    // 1: adds a layer of colour `indexOfColor`; -1: removes the top layer; anything else: nothing.
    void ReorderColors(int index, int indexOfColor);
    void CheckIsFull();
    void SetMySpriteRendererOrder(int index);
    void DisableCollision();

    // The layer at place `place`; null when it is empty.
    VialLayer* LayerAt(size_t place) const;
    // How many layers on top share the top layer's colour name.
    int TopRun() const;
    // The colour pairs of the layers, bottom first.
    std::vector<int> Pairs() const;
    // What is wrong with the vial's data; empty when nothing.
    std::string Problem() const;

private:
    void IsSingleColor();
    void CopyAt(size_t place, const engine::GameObject& templ);
    const engine::GameObject* TemplateFor(size_t place, int colour) const;

    engine::Handle<engine::SpriteRenderer> mySpriteRenderer_;
    engine::Handle<engine::Collider2D> myCollider_;
};

} // namespace game
