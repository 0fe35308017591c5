/*
 * Keeps the contents of one vial as child objects of its places and derives its state flags from
 * them. There is no separate list of colours: LayerAt reads the objects, and the counts, the top
 * run and the pair list all go through it. Starting layers and later pours both end in CopyAt, but
 * only pours convert a colour to the shape of its place. Whoever changes the layers must call
 * CheckIsFull afterwards, as start and ReorderColors do, or the flags go stale.
 */
#include "game/puzzles/pouring/RackVial.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"

namespace game {

namespace {
// The template position each colour takes on the bottom place and on the others.
int shapeFor(bool bottom, int colour) {
    // Colours 1 to 3 are upper shapes, so at the bottom they map to templates 3 to 5: colour 2
    // gives 4, the template of colour 5. In the other direction colour 5 above the bottom gives 5
    // - 4 = 1, the template of colour 2. A result of -1 means the colour needs no conversion or is
    // outside 1 to 6.
    if (bottom && colour >= 1 && colour <= 3) return colour + 2;
    if (!bottom && colour >= 4 && colour <= 6) return colour - 4;
    return -1;
}
} // namespace

void RackVial::start() {
    mySpriteRenderer_ = gameObject()->getComponent<engine::SpriteRenderer>();
    myCollider_ = gameObject()->getComponent<engine::Collider2D>();
    // The layers must exist before they are counted, otherwise the vial would start out marked
    // empty.
    InstantiateColors();
    CheckIsFull();
}

void RackVial::CopyAt(size_t place, const engine::GameObject& templ) {
    engine::GameObject* holder = pozicije[place].get();
    if (!holder) return;
    engine::GameObject* copy = engine::instantiate(templ, holder);
    // The copy is laid exactly on its holder, whatever offset, turn or scale the template had. It
    // is switched on because a template may itself be inactive.
    copy->transform().setLocalPosition({0, 0, 0});
    copy->transform().setLocalEulerAngles({0, 0, 0});
    copy->transform().setLocalScale({1, 1, 1});
    copy->setActive(true);
}

void RackVial::InstantiateColors() {
    // The colour number is matched exactly, without shapeFor, so the starting list has to name the
    // bottom shape (4 to 6) itself for the last place.
    for (size_t i = 0; i < nizBojaZaInstanciranjeNaPocetku.size() && i < pozicije.size(); ++i)
        for (const auto& h : boje)
            if (const engine::GameObject* templ = h.get())
                if (const VialLayer* layer = templ->getComponent<VialLayer>();
                    layer && layer->colorIndex == nizBojaZaInstanciranjeNaPocetku[i])
                    CopyAt(i, *templ);
}

const engine::GameObject* RackVial::TemplateFor(size_t place, int colour) const {
    const int shape = shapeFor(place + 1 == pozicije.size(), colour);
    // A converted shape is used directly as an index into boje, which works only while the
    // templates stand in colour order; Problem checks that.
    if (shape >= 0) return static_cast<size_t>(shape) < boje.size() ? boje[static_cast<size_t>(shape)].get() : nullptr;
    for (const auto& h : boje)
        if (const engine::GameObject* templ = h.get())
            if (const VialLayer* layer = templ->getComponent<VialLayer>(); layer && layer->colorIndex == colour) return templ;
    return nullptr;
}

void RackVial::ReorderColors(int index, int indexOfColor) {
    if (index == 1) {
        // Places run top to bottom, so the search for a free one starts at the end. A full vial
        // gets nothing, and so does a colour without a template.
        for (size_t place = pozicije.size(); place-- > 0;) {
            if (!pozicije[place].get() || LayerAt(place)) continue;
            if (const engine::GameObject* templ = TemplateFor(place, indexOfColor)) CopyAt(place, *templ);
            break;
        }
    } else if (index == -1) {
        for (size_t place = 0; place < pozicije.size(); ++place)
            if (VialLayer* layer = LayerAt(place)) {
                // The colour is saved before the layer is destroyed, because the pour reads
                // lastColorIndex later to add the same colour elsewhere. Immediate destruction
                // lets the count below see the place as empty.
                lastColorIndex = layer->colorIndex;
                gameObject()->world().destroyImmediate(layer->gameObject());
                break;
            }
    } else {
        return;
    }
    CheckIsFull();
}

VialLayer* RackVial::LayerAt(size_t place) const {
    const engine::GameObject* holder = place < pozicije.size() ? pozicije[place].get() : nullptr;
    // Only the first child counts: if it carries no VialLayer, the place is taken as empty.
    if (!holder || holder->children().empty()) return nullptr;
    return holder->children().front()->getComponent<VialLayer>();
}

void RackVial::CheckIsFull() {
    int layers = 0;
    for (size_t place = 0; place < pozicije.size(); ++place)
        if (LayerAt(place)) ++layers;
    IsFull = layers >= maxDuzinaNiza;
    isEmpty = layers == 0;
    IsSingleColor();
}

void RackVial::IsSingleColor() {
    int counters[3] = {0, 0, 0};
    bool any = false;
    for (size_t place = 0; place < pozicije.size(); ++place) {
        const VialLayer* layer = LayerAt(place);
        const int pair = layer ? VialLayer::Pair(layer->colorIndex) : -1;
        if (pair < 0) continue;
        any = true;
        // The flag is rewritten at each coloured layer from the top down, so the lowest one
        // decides. Colours 2, 2, 2, 5 are all pair 1 and reach four at the bottom: single. With 1,
        // 1, 1, 5 the last layer brings pair 1 only to one: not single.
        singleColor = ++counters[pair] >= kPairLayers;
        if (singleColor) blueVialPosition = pair == 1 ? transform().position() : engine::Vec3{};
    }
    // An emptied vial, or one that is no longer of one colour, is not single
    // and marks no blue vial.
    if (!any) singleColor = false;
    if (!singleColor) blueVialPosition = {};
}

int RackVial::TopRun() const {
    size_t place = 0;
    while (place < pozicije.size() && !LayerAt(place)) ++place;
    if (place == pozicije.size()) return 0;
    // Names are compared instead of numbers, so a bottom shape continues a run of its upper shape.
    // The run also ends at an empty place.
    const std::string colour = LayerAt(place)->color;
    int run = 0;
    for (; place < pozicije.size(); ++place) {
        const VialLayer* layer = LayerAt(place);
        if (!layer || layer->color != colour) break;
        ++run;
    }
    return run;
}

std::vector<int> RackVial::Pairs() const {
    std::vector<int> pairs;
    for (size_t place = pozicije.size(); place-- > 0;)
        if (const VialLayer* layer = LayerAt(place)) pairs.push_back(VialLayer::Pair(layer->colorIndex));
    return pairs;
}

void RackVial::SetMySpriteRendererOrder(int index) {
    if (engine::SpriteRenderer* own = mySpriteRenderer_.get()) own->sortingOrder = index;
    for (engine::SpriteRenderer* r : gameObject()->getComponentsInChildren<engine::SpriteRenderer>(true))
        r->sortingOrder = index - 1;
    // This comes after the loop, so that if this renderer is also among the children it ends at
    // index and not at index - 1.
    if (engine::SpriteRenderer* second = spriteRenderer.get()) second->sortingOrder = index;
}

void RackVial::DisableCollision() {
    if (engine::Collider2D* c = myCollider_.get()) c->setEnabled(false);
}

std::string RackVial::Problem() const {
    if (static_cast<int>(boje.size()) < kTemplates)
        return "it has " + std::to_string(boje.size()) + " colour templates; pours need " + std::to_string(kTemplates);
    for (size_t k = 0; k < boje.size(); ++k) {
        const engine::GameObject* templ = boje[k].get();
        const VialLayer* layer = templ ? templ->getComponent<VialLayer>() : nullptr;
        if (!layer) return "colour template " + std::to_string(k) + " is no colour layer";
        // Template k must have colour k + 1, for example colour 4 at position 3, because shapeFor
        // computes positions from colours.
        if (k < static_cast<size_t>(kTemplates) && layer->colorIndex != static_cast<int>(k) + 1)
            return "colour template " + std::to_string(k) + " has colour " + std::to_string(layer->colorIndex) +
                   " where its shape wants " + std::to_string(k + 1);
    }
    for (size_t place = 0; place < pozicije.size(); ++place)
        if (!pozicije[place].get()) return "layer place " + std::to_string(place) + " is missing";
    if (maxDuzinaNiza < 1 || maxDuzinaNiza > static_cast<int>(pozicije.size()))
        return "its capacity " + std::to_string(maxDuzinaNiza) + " does not fit its " + std::to_string(pozicije.size()) +
               " places";
    if (nizBojaZaInstanciranjeNaPocetku.size() > pozicije.size())
        return std::to_string(nizBojaZaInstanciranjeNaPocetku.size()) + " starting colours for " +
               std::to_string(pozicije.size()) + " places";
    return {};
}

} // namespace game
