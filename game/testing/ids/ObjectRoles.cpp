/*
 * Reads an object's components to say what it is, whether it deserves a test id, what text it
 * shows and how opaque it is. The first matching component decides, so the order of the tests is
 * part of the result. The functions keep no state and change nothing; the tagger stores some of
 * their answers, while the registry's object tree asks for others at each call.
 */
#include "game/testing/ids/ObjectRoles.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game::testing {

namespace {
// Rows shared by the role and the type word.
std::string uiWord(const engine::GameObject& o) {
    // The more specific controls come before Image and Text, so a button that also carries an
    // image is a "Button".
    if (o.getComponent<engine::Button>()) return "Button";
    if (o.getComponent<engine::InputField>()) return "InputField";
    if (o.getComponent<engine::Toggle>()) return "Toggle";
    if (o.getComponent<engine::Slider>()) return "Slider";
    if (o.getComponent<engine::ScrollRect>()) return "ScrollRect"; // the toolkit has no drop-down list
    if (o.getComponent<engine::UiImage>()) return "Image";
    if (o.getComponent<engine::UiText>()) return "Text";
    if (o.getComponent<engine::Canvas>()) return "Canvas";
    return {};
}
} // namespace

std::string ObjectRoles::detectObjectRole(const engine::GameObject& object) {
    std::string word = uiWord(object);
    if (!word.empty()) return word;
    // The collider is tested before the renderer, so a sprite that can be hit reports "Collider".
    if (object.getComponent<engine::Collider2D>()) return "Collider";
    if (object.getComponent<engine::Renderer>()) return "Renderer";
    return "GameObject";
}

std::string ObjectRoles::objectType(const engine::GameObject& object) {
    std::string word = uiWord(object);
    // Colliders and renderers are not told apart here: an object whose role is "Collider" has the
    // type "GameObject".
    return word.empty() ? "GameObject" : word;
}

bool ObjectRoles::isRelevant(const engine::GameObject& o) {
    return o.getComponent<engine::Graphic>() || o.getComponent<engine::Selectable>() ||
           o.getComponent<engine::ScrollRect>() || o.getComponent<engine::Canvas>() || o.getComponent<engine::Renderer>() ||
           o.getComponent<engine::Collider2D>();
}

const engine::UiText* ObjectRoles::firstText(const engine::GameObject& object) {
    // The object's own text wins without any check that the object is active. After that the
    // children's subtrees are searched in child order, leaving out hidden ones.
    const engine::UiText* first = object.getComponent<engine::UiText>();
    for (size_t i = 0; !first && i < object.childCount(); ++i)
        first = object.child(i)->getComponentInChildren<engine::UiText>(false);
    return first;
}

bool ObjectRoles::hasText(const engine::GameObject& object) {
    // Passing true counts hidden texts as well, so this can hold while firstText finds nothing.
    return object.getComponentInChildren<engine::UiText>(true) != nullptr;
}

const std::string* ObjectRoles::placeholderLabel(const engine::GameObject& object) {
    auto said = [](const engine::GameObject& o) -> const std::string* {
        const auto* sprite = o.getComponent<engine::SpriteRenderer>();
        return sprite && !sprite->label.empty() ? &sprite->label : nullptr;
    };
    // The object's own label comes first, then those of its active direct children; deeper levels
    // are not searched. The pointer leads into the sprite renderer, so use it before that can be
    // destroyed.
    if (const std::string* own = said(object)) return own;
    for (const engine::GameObject* child : object.children())
        if (child->activeInHierarchy())
            if (const std::string* label = said(*child)) return label;
    return nullptr;
}

std::string ObjectRoles::extractDisplayText(const engine::GameObject& object) {
    const engine::UiText* first = firstText(object);
    // An empty text falls back to the object's name, which is why the tagger takes a display text
    // equal to the name as not yet settled.
    return first && !first->text.empty() ? first->text : object.name();
}

float ObjectRoles::effectiveAlpha(const engine::GameObject& object) {
    if (const auto* graphic = object.getComponent<engine::Graphic>()) return graphic->effectiveAlpha();
    // For a sprite this is its own colour's alpha alone, with nothing taken from its parents.
    if (const auto* sprite = object.getComponent<engine::SpriteRenderer>()) return sprite->color.a;
    return engine::CanvasGroup::effectiveAlpha(object);
}

} // namespace game::testing
