#include "game/puzzles/PuzzleTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/arrowbox/ArrowBoxTypes.h"
#include "game/puzzles/arrowgrid/ArrowGridTypes.h"
#include "game/puzzles/clocks/ClockTypes.h"
#include "game/puzzles/clue/ClueTypes.h"
#include "game/puzzles/colourlines/ColourLinesTypes.h"
#include "game/puzzles/designs/BaseDesignTypes.h"
#include "game/puzzles/dial/DialTypes.h"
#include "game/puzzles/differences/DifferencesTypes.h"
#include "game/puzzles/drag/DragPuzzleTypes.h"
#include "game/puzzles/lenses/LensTypes.h"
#include "game/puzzles/lines/LineTypes.h"
#include "game/puzzles/locks/LockTypes.h"
#include "game/puzzles/memory/MemoryTypes.h"
#include "game/puzzles/ordered/OrderedTypes.h"
#include "game/puzzles/pinlock/PinLockTypes.h"
#include "game/puzzles/roomA/Room_A1_ButtonOrder.h"
#include "game/puzzles/sliders/SliderTypes.h"
#include "game/puzzles/starmap/StarMapTypes.h"
#include "game/puzzles/timing/TimingTypes.h"

namespace game {

void registerPuzzleTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<Room_A1_ButtonOrder, MiniGameInputController>("Room_A1_ButtonOrder")
        .field("order", &Room_A1_ButtonOrder::order);
    registerLockTypes();
    registerBaseDesignTypes();
    registerDragPuzzleTypes();
    registerOrderedTypes();
    registerDialTypes();
    registerTimingTypes();
    registerClueTypes();
    registerMemoryTypes();
    registerLineTypes();
    registerArrowGridTypes();
    registerSliderTypes();
    registerClockTypes();
    registerArrowBoxTypes();
    registerPinLockTypes();
    registerDifferencesTypes();
    registerColourLinesTypes();
    registerStarMapTypes();
    registerLensTypes();
}

} // namespace game
