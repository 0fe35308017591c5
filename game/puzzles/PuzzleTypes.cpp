/*
 * Gathers the registration functions of the puzzle families behind one call, so a caller need not
 * know the families. Control passes straight down the list; the functions take no arguments and
 * hand nothing back, and the state they share is the type registry. In the arrow box and arrow
 * grid, such a function fetches the registry's single instance and adds the family's components,
 * with their names, fields and callable methods.
 */
#include "game/puzzles/PuzzleTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/arrowbox/ArrowBoxTypes.h"
#include "game/puzzles/arrowgrid/ArrowGridTypes.h"
#include "game/puzzles/ballbox/BallBoxTypes.h"
#include "game/puzzles/blocks/BlocksTypes.h"
#include "game/puzzles/clocks/ClockTypes.h"
#include "game/puzzles/clue/ClueTypes.h"
#include "game/puzzles/coinrings/CoinRingsTypes.h"
#include "game/puzzles/colourlines/ColourLinesTypes.h"
#include "game/puzzles/conveyor/ConveyorTypes.h"
#include "game/puzzles/designs/BaseDesignTypes.h"
#include "game/puzzles/dial/DialTypes.h"
#include "game/puzzles/differences/DifferencesTypes.h"
#include "game/puzzles/dots/DotsTypes.h"
#include "game/puzzles/drawers/DrawerTypes.h"
#include "game/puzzles/drag/DragPuzzleTypes.h"
#include "game/puzzles/edgetiles/EdgeTilesTypes.h"
#include "game/puzzles/entry/EntryTypes.h"
#include "game/puzzles/freecell/FreeCellTypes.h"
#include "game/puzzles/pouring/PouringTypes.h"
#include "game/puzzles/knight/KnightTypes.h"
#include "game/puzzles/knitting/KnittingTypes.h"
#include "game/puzzles/lenses/LensTypes.h"
#include "game/puzzles/letters/LetterTypes.h"
#include "game/puzzles/lines/LineTypes.h"
#include "game/puzzles/marbles/MarbleTypes.h"
#include "game/puzzles/locks/LockTypes.h"
#include "game/puzzles/memory/MemoryTypes.h"
#include "game/puzzles/ordered/OrderedTypes.h"
#include "game/puzzles/pathgrid/PathGridTypes.h"
#include "game/puzzles/paths/PathTypes.h"
#include "game/puzzles/pinlock/PinLockTypes.h"
#include "game/puzzles/polyomino/PolyominoTypes.h"
#include "game/puzzles/robotarm/RobotArmTypes.h"
#include "game/puzzles/roomA/RoomATypes.h"
#include "game/puzzles/roomG/RoomGTypes.h"
#include "game/puzzles/roomH/RoomHTypes.h"
#include "game/puzzles/roomI/RoomITypes.h"
#include "game/puzzles/roomJ/RoomJTypes.h"
#include "game/puzzles/roomN/RoomNTypes.h"
#include "game/puzzles/roomO/RoomOTypes.h"
#include "game/puzzles/scale/ScaleTypes.h"
#include "game/puzzles/sliders/SliderTypes.h"
#include "game/puzzles/sliding/SlidingTypes.h"
#include "game/puzzles/stacks/StackTypes.h"
#include "game/puzzles/stamps/StampsTypes.h"
#include "game/puzzles/starmap/StarMapTypes.h"
#include "game/puzzles/swap/SwapTypes.h"
#include "game/puzzles/timing/TimingTypes.h"
#include "game/puzzles/turning/TurningTypes.h"
#include "game/puzzles/typewriter/TypewriterTypes.h"
#include "game/puzzles/gears/GearsTypes.h"
#include "game/puzzles/laserring/LaserRingTypes.h"
#include "game/puzzles/triplelock/TripleLockTypes.h"
#include "game/puzzles/waves/WavesTypes.h"
#include "game/puzzles/mirrors/MirrorTypes.h"
#include "game/puzzles/magnetsafe/MagnetSafeTypes.h"
#include "game/puzzles/rails/RailsTypes.h"
#include "game/puzzles/desk/DeskTypes.h"
#include "game/puzzles/boxsliders/BoxSlidersTypes.h"

namespace game {

// Adding a family takes two edits in this file: the include of its types header and a call in this
// list. A call left out causes no compile error, because nothing here compares the list with the
// includes; that family's components would simply not be registered from here.
void registerPuzzleTypes() {
    registerLockTypes();
    registerBaseDesignTypes();
    registerDragPuzzleTypes();
    registerOrderedTypes();
    registerPathTypes();
    registerSwapTypes();
    registerDialTypes();
    registerTimingTypes();
    registerClueTypes();
    registerMemoryTypes();
    registerSlidingTypes();
    registerLineTypes();
    registerRoomATypes();
    registerFreeCellTypes();
    registerCoinRingsTypes();
    registerPouringTypes();
    registerBlocksTypes();
    registerKnittingTypes();
    registerTypewriterTypes();
    registerEntryTypes();
    registerBallBoxTypes();
    registerDotsTypes();
    registerMarbleTypes();
    registerRoomGTypes();
    registerRoomHTypes();
    registerRoomITypes();
    registerRoomJTypes();
    registerTurningTypes();
    // Adds GridArrow, GridTile and ArrowGridMinigame. The controller holds handles to the tiles
    // and looks for the arrows among its child objects, so the three types are used together.
    registerArrowGridTypes();
    registerSliderTypes();
    registerClockTypes();
    // Adds ArrowLetter, LetterArrow, LetterCounter and ArrowBoxMinigame. The controller reaches
    // the first through the second: an arrow looks up the ArrowLetter on the object of its
    // position.
    registerArrowBoxTypes();
    registerPinLockTypes();
    registerDifferencesTypes();
    registerColourLinesTypes();
    registerStarMapTypes();
    registerLensTypes();
    registerScaleTypes();
    registerPathGridTypes();
    registerDrawerTypes();
    registerRoomOTypes();
    registerPolyominoTypes();
    registerStackTypes();
    registerLetterTypes();
    registerStampsTypes();
    registerEdgeTilesTypes();
    registerRobotArmTypes();
    registerConveyorTypes();
    registerKnightTypes();
    registerGearsTypes();
    registerWavesTypes();
    registerRailsTypes();
    registerLaserRingTypes();
    registerTripleLockTypes();
    registerRoomNTypes();
    registerMirrorTypes();
    registerMagnetSafeTypes();
    registerDeskTypes();
    // These functions return void, so a problem inside one of them is not reported to this
    // function by a result.
    registerBoxSlidersTypes();
}

} // namespace game
