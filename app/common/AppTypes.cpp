#include "app/common/AppTypes.h"

#include "engine/EngineTypes.h"

namespace app {

void registerAllTypes() { engine::registerEngineTypes(); }

} // namespace app
