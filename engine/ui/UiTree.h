#pragma once
// Shared walks over UI trees: which canvas draws an object, the laid-out
// rect of any object (with or without a RectTransform), the graphics of a
// canvas in draw order and the layout groups to run before drawing or ray
// casting. Used by the UI components, the event system and the painter.

#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class World;

struct UiLayout {
    Rect rect;          // canvas units, from the canvas's lower-left corner
    Vec2 scale{1, 1};   // product of the local scales down to the object
};

class UiTree {
public:
    // The topmost enabled Canvas on the object or above it: the one whose
    // tree the object draws in. Null outside every canvas.
    static Canvas* rootCanvas(const GameObject& object);
    static bool isRootCanvas(const Canvas& canvas);
    // The object's rect. A root canvas fills its whole canvas rect; an
    // object without a RectTransform takes its parent's rect.
    static UiLayout layout(const GameObject& object);
    // The rect in screen pixels (canvas units times the canvas scale).
    static Rect screenRect(const GameObject& object);
    // Active root canvases of the world, back to front: camera canvases,
    // then overlays, each by sortingOrder, ties in hierarchy order.
    static std::vector<Canvas*> rootCanvases(World& world);
    // Enabled graphics under a canvas, in draw order (parents before their
    // children, earlier siblings first). Disabled nested canvases hide
    // their subtree.
    static std::vector<Graphic*> graphics(const Canvas& canvas);
    // Runs the size fitters and layout groups below an object, innermost first.
    static void runLayoutGroups(GameObject& root);
    static void runLayoutGroups(World& world);
};

} // namespace engine
