#pragma once
// Places the children in a row from the left (see the shared core).

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) { childAlignment = ChildAlignment::UpperLeft; }
};

} // namespace engine
