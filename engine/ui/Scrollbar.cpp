#include "engine/ui/Scrollbar.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Scrollbar::setValue(float v) {
    if (!std::isfinite(v)) {
        Log::warning("UI", "scrollbar: value is not a number; ignored");
        return;
    }
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value) return;
    value = v;
    onValueChanged.raise(value);
}

} // namespace engine
