#pragma once
// A component that takes selection, move, submit and cancel events from the
// event system mixes this in. The events go to the selected object only.
// Each call returns true when the component used the event.

#include "engine/util/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

enum class MoveDirection { None, Left, Up, Right, Down };

} // namespace engine

DESKBOUND_ENUM_NAMES(engine::MoveDirection, None, Left, Up, Right, Down);

namespace engine {

class NavigationHandler {
public:
    virtual ~NavigationHandler() = default;
    virtual void onSelect() {}
    virtual void onDeselect() {}
    virtual bool onMove(MoveDirection) { return false; }
    virtual bool onSubmit() { return false; }
    virtual bool onCancel() { return false; }
    // Every frame while selected, after the devices are read (typing).
    virtual void onUpdateSelected() {}
};

} // namespace engine
