#pragma once
// What a tagged object is to a driver: its role word (first match of
// Button, InputField, Toggle, Slider, ScrollRect, Image, Text, Canvas,
// Collider, Renderer, else GameObject), the object-tree type word (the same without Collider and
// Renderer), whether the tagger wants an id for it, its visible text and how
// opaque it draws.

#include <string>

namespace engine {
class GameObject;
class UiText;
} // namespace engine

namespace game::testing {

class ObjectRoles {
public:
    static std::string detectObjectRole(const engine::GameObject& object);
    static std::string objectType(const engine::GameObject& object);
    // A UI graphic, a selectable control, a scroll view, a canvas, a
    // renderer or a collider.
    static bool isRelevant(const engine::GameObject& object);
    // The first UI text on the object or its active descendants; null for none.
    static const engine::UiText* firstText(const engine::GameObject& object);
    // Whether the object or anything below it carries a UI text, shown or hidden.
    static bool hasText(const engine::GameObject& object);
    // The label written on the placeholder of the object or of one of its
    // active children (a room object's name); null when none says anything.
    static const std::string* placeholderLabel(const engine::GameObject& object);
    // The first UI text's text when it is not empty, else the object's name.
    static std::string extractDisplayText(const engine::GameObject& object);
    // How opaque the object draws: its UI graphic's colour alpha times the
    // canvas groups on it and above, else its sprite's colour alpha, else the
    // canvas groups' alpha alone.
    static float effectiveAlpha(const engine::GameObject& object);
};

} // namespace game::testing
