// The one table of close-up players and its look-ups.
#include "e2e/players/CloseUpPlayers.h"

#include "e2e/players/AquariumPlayer.h"
#include "e2e/players/ArrowBoxPlayers.h"
#include "e2e/players/ArrowGridPlayers.h"
#include "e2e/players/BallBoxPlayers.h"
#include "e2e/players/BlocksPlayers.h"
#include "e2e/players/BookshelfPlayer.h"
#include "e2e/players/BottlesPlayer.h"
#include "e2e/players/BoxSlidersPlayers.h"
#include "e2e/players/CandlesPlayer.h"
#include "e2e/players/ClassicJigsawPlayer.h"
#include "e2e/players/ClocksPlayers.h"
#include "e2e/players/CogsPlayer.h"
#include "e2e/players/CoinRingsPlayers.h"
#include "e2e/players/CoinTrayPlayer.h"
#include "e2e/players/ColourLinesPlayers.h"
#include "e2e/players/ColourMixerPlayer.h"
#include "e2e/players/ConveyorPlayers.h"
#include "e2e/players/CounterPlayer.h"
#include "e2e/players/DeskPlayers.h"
#include "e2e/players/DialPlayers.h"
#include "e2e/players/DifferencesPlayers.h"
#include "e2e/players/DisplayPlayer.h"
#include "e2e/players/DotsPlayers.h"
#include "e2e/players/DragSlotPlayers.h"
#include "e2e/players/DrawersPlayers.h"
#include "e2e/players/EdgeTilesPlayers.h"
#include "e2e/players/EntryPlayers.h"
#include "e2e/players/FoxRunPlayer.h"
#include "e2e/players/FreeCellPlayers.h"
#include "e2e/players/FuseBoxPlayer.h"
#include "e2e/players/GearsPlayers.h"
#include "e2e/players/GramophonePlayer.h"
#include "e2e/players/KeypadFramePlayer.h"
#include "e2e/players/KnightPlayers.h"
#include "e2e/players/KnittingPlayers.h"
#include "e2e/players/LaserPiecesPlayer.h"
#include "e2e/players/LaserRingPlayers.h"
#include "e2e/players/LensesPlayers.h"
#include "e2e/players/LettersPlayers.h"
#include "e2e/players/LinesPlayers.h"
#include "e2e/players/LocksPlayers.h"
#include "e2e/players/MagnetSafePlayers.h"
#include "e2e/players/MarblesPlayers.h"
#include "e2e/players/MatchesPlayer.h"
#include "e2e/players/MemoryPlayers.h"
#include "e2e/players/MirrorsPlayers.h"
#include "e2e/players/MixerTubesPlayer.h"
#include "e2e/players/NearestPointPlayers.h"
#include "e2e/players/OrderedPlayers.h"
#include "e2e/players/PathGridPlayers.h"
#include "e2e/players/PathSlidersPlayer.h"
#include "e2e/players/PianoPlayer.h"
#include "e2e/players/PinLockPlayers.h"
#include "e2e/players/PolyominoPlayers.h"
#include "e2e/players/PouringPlayers.h"
#include "e2e/players/RadioPlayer.h"
#include "e2e/players/RailsPlayers.h"
#include "e2e/players/RedChipsPlayer.h"
#include "e2e/players/RemotePlayer.h"
#include "e2e/players/RingTowerPlayer.h"
#include "e2e/players/RobotArmPlayers.h"
#include "e2e/players/RotationPlayers.h"
#include "e2e/players/ScalePlayers.h"
#include "e2e/players/SideTapWheelsPlayer.h"
#include "e2e/players/SlidersPlayers.h"
#include "e2e/players/SlidingBoardPlayer.h"
#include "e2e/players/SlidingPlayers.h"
#include "e2e/players/SortingBoxPlayer.h"
#include "e2e/players/StacksPlayers.h"
#include "e2e/players/StampsPlayers.h"
#include "e2e/players/StarMapPlayers.h"
#include "e2e/players/SwapPlayers.h"
#include "e2e/players/SwitchPlacesPlayer.h"
#include "e2e/players/TestTubesPlayer.h"
#include "e2e/players/TherapyPlayer.h"
#include "e2e/players/TilesPlayers.h"
#include "e2e/players/TimingPlayers.h"
#include "e2e/players/TripleLockPlayers.h"
#include "e2e/players/TurningPlayers.h"
#include "e2e/players/TypewriterPlayers.h"
#include "e2e/players/WavesPlayers.h"

#include <algorithm>
#include <type_traits>

namespace e2e {

namespace {

// A player that reads the room's mark, or one that needs only the close-up.
template <auto Play> void as(Client& client, const Json& object, const std::string& mark) {
    // Play is a compile-time constant, so the branch is picked while compiling and the other one
    // is dropped; with a plain if, both calls would have to compile, and a player such as playCogs
    // would fail on a third argument. playDifferences takes the mark and gets all three.
    // playCoinRings also goes this way, though it leaves its third parameter unnamed. A player
    // that fits neither call stops the build in the else branch: playDesk wants an int last, so
    // the table holds playDeskEndingOnSecond, which fixes it at 1. Default arguments do not help,
    // since a call through Play cannot see them.
    if constexpr (std::is_invocable_v<decltype(Play), Client&, const Json&, const std::string&>)
        Play(client, object, mark);
    else
        Play(client, object);
}

// The order of the rows matters, because both look-ups stop at the first match. A row whose name
// equals its type can be found through an object's component; a row where they differ, such as
// ScrollWheelsStepped, is reached by name alone. Names have to stay unique, or the later row is
// never found by name. Name and type are both plain strings, so swapping them still compiles.
// Several types may share one player, as CycleTilesMinigame, VentTilesMinigame and
// ColourKeypadMinigame do, each through its own row. Each as<...> turns its player into the one
// signature that the play field can point to.
const CloseUpPlayer kPlayers[] = {
    // the type's own players
    {"ScrollWheelLock", "ScrollWheelLock", as<playLock>},
    {"PushButtonKeypad", "PushButtonKeypad", as<playLock>},
    {"OrderedPresses", "OrderedPresses", as<playOrderedPresses>},
    {"BatchPresses", "BatchPresses", as<playBatch>},
    {"SwapBoardMinigame", "SwapBoardMinigame", as<playSwapBoard>},
    {"TapSwapMinigame", "TapSwapMinigame", as<playTapSwapDrags>},
    {"RowSwapMinigame", "RowSwapMinigame", as<playRowSwaps>},
    {"TurningTilesMinigame", "TurningTilesMinigame", as<playTurningTiles>},
    {"CycleTilesMinigame", "CycleTilesMinigame", as<playCycleTiles>},
    {"VentTilesMinigame", "VentTilesMinigame", as<playCycleTiles>},
    {"ColourKeypadMinigame", "ColourKeypadMinigame", as<playCycleTiles>},
    {"TargetAngleDial", "TargetAngleDial", as<playDial>},
    {"HoldTargetDial", "HoldTargetDial", as<playHoldDial>},
    {"SequenceMemory", "SequenceMemory", as<playSequence>},
    {"PairsMemory", "PairsMemory", as<playPairs>},
    {"CoveredCardsMemory", "CoveredCardsMemory", as<playCoveredCards>},
    {"MarkerPairsMemory", "MarkerPairsMemory", as<playMarkers>},
    {"FlipPairsMemory", "FlipPairsMemory", as<playFlipPairs>},
    {"TimingDials", "TimingDials", as<playTiming>},
    {"SlidingBlocksBoard", "SlidingBlocksBoard", as<playBlocks>},
    {"KnittingMinigame", "KnittingMinigame", as<playKnitting>},
    {"FreeCellBoard", "FreeCellBoard", as<playFreeCell>},
    {"CoinRings", "CoinRings", as<playCoinRings>},
    {"KeypadFrame", "KeypadFrame", as<playFrame>},
    {"TubeRowMinigame", "TubeRowMinigame", as<playTubeRow>},
    {"VialRackMinigame", "VialRackMinigame", as<playVials>},
    {"TypewriterMinigame", "TypewriterMinigame", as<playTypewriter>},
    {"ClockRingsMinigame", "ClockRingsMinigame", as<playClockRings>},
    {"WindowRingsMinigame", "WindowRingsMinigame", as<playWindowRings>},
    {"LaserRingsMinigame", "LaserRingsMinigame", as<playLasers>},
    {"StarMapMinigame", "StarMapMinigame", as<playStarMap>},
    {"LineDrawing", "LineDrawing", as<playLineDrawing>},
    {"PatternLock", "PatternLock", as<playPattern>},
    {"DifferencesMinigame", "DifferencesMinigame", as<playDifferences>},
    {"ColourLinesMinigame", "ColourLinesMinigame", as<playColourLines>},
    {"ArrowBoxMinigame", "ArrowBoxMinigame", as<playArrowBox>},
    {"PinLockMinigame", "PinLockMinigame", as<playPinLock>},
    {"CupboardSliders", "CupboardSliders", as<playCupboardSliders>},
    {"Room_G4_MatchesMinigame", "Room_G4_MatchesMinigame", as<playMatches>},
    {"AnalogClockMinigame", "AnalogClockMinigame", as<playAnalogClock>},
    {"DigitalClockMinigame", "DigitalClockMinigame", as<playDigitalClock>},
    {"ArrowGridMinigame", "ArrowGridMinigame", as<playArrowGrid>},
    {"LensRowMinigame", "LensRowMinigame", as<playLenses>},
    {"Room_G5_TestTubesMinigame", "Room_G5_TestTubesMinigame", as<playTestTubes>},
    {"Room_G5_CandlesMinigame", "Room_G5_CandlesMinigame", as<playCandles>},
    {"Room_I3_BoceMinigame", "Room_I3_BoceMinigame", as<playBottles>},
    {"Room_I3_BoxMinigame", "Room_I3_BoxMinigame", as<playSortingBox>},
    {"TurningDialsMinigame", "TurningDialsMinigame", as<playTurningDials>},
    {"Room_J5_DiscMinigame", "Room_J5_DiscMinigame", as<playTurningDials>},
    {"SteppingPiecesMinigame", "SteppingPiecesMinigame", as<playSteppingPieces>},
    {"ScaleKeypad", "ScaleKeypad", as<playScaleKeypad>},
    {"ElementLockbox", "ElementLockbox", as<playLockbox>},
    {"Room_J4_AquariumController", "Room_J4_AquariumController", as<playAquarium>},
    {"Room_J4_CoinMinigame", "Room_J4_CoinMinigame", as<playCoinTray>},
    {"Room_J4_LaserController", "Room_J4_LaserController", as<playLaserPieces>},
    {"Room_J4_PianoController", "Room_J4_PianoController", as<playPiano>},
    {"Room_I2_TherapyDeviceMinigame", "Room_I2_TherapyDeviceMinigame", as<playTherapy>},
    {"Room_J3_RadioMinigame", "Room_J3_RadioMinigame", as<playRadioStations>},
    {"Room_J2_TestTubesMinigame", "Room_J2_TestTubesMinigame", as<playMixerTubes>},
    {"NearestPointBoard", "NearestPointBoard", as<playNearestPoints>},
    {"Room_H4_GramophoneMinigame", "Room_H4_GramophoneMinigame", as<playGramophone>},
    {"Room_H5_ColourMixerMinigame", "Room_H5_ColourMixerMinigame", as<playMixer>},
    {"Room_H5_FuseBoxMinigame", "Room_H5_FuseBoxMinigame", as<playFuses>},
    {"SlotPuzzle", "SlotPuzzle", as<playSlots>},
    {"SnapSlotPuzzle", "SnapSlotPuzzle", as<playSnapSlots>},
    {"Room_I5_RingTowerMinigame", "Room_I5_RingTowerMinigame", as<playTower>},
    {"Room_I5_RemoteMinigame", "Room_I5_RemoteMinigame", as<playRemote>},
    {"BallBoxMinigame", "BallBoxMinigame", as<playBalls>},
    {"MovingDotsMinigame", "MovingDotsMinigame", as<playDots>},
    {"MarbleRingsMinigame", "MarbleRingsMinigame", as<playMarbles>},
    {"CogsMinigame", "CogsMinigame", as<playCogs>},
    {"BookshelfMinigame", "BookshelfMinigame", as<playBooks>},
    {"DisplayMinigame", "DisplayMinigame", as<playDisplay>},
    {"RedChipsMinigame", "RedChipsMinigame", as<playRedChips>},
    {"FoxRunMinigame", "FoxRunMinigame", as<playRunner>},
    {"PathMemoryGrid", "PathMemoryGrid", as<playPathGrid>},
    {"BalanceScale", "BalanceScale", as<playBalanceScale>},
    {"LinkedDrawersMinigame", "LinkedDrawersMinigame", as<playDrawers>},
    {"DiceSumMinigame", "DiceSumMinigame", as<playDice>},
    {"TileBoxBoard", "TileBoxBoard", as<playTileBox>},
    {"TokenSlideBoard", "TokenSlideBoard", as<playTokens>},
    {"PolyominoBoard", "PolyominoBoard", as<playPolyomino>},
    {"StackedBlocksMinigame", "StackedBlocksMinigame", as<playStacks>},
    {"LetterDisplaysMinigame", "LetterDisplaysMinigame", as<playLetters>},
    {"StampSheet", "StampSheet", as<playStamps>},
    {"EdgeTilesBoard", "EdgeTilesBoard", as<playEdgeTiles>},
    {"RobotArmMinigame", "RobotArmMinigame", as<playRobotArm>},
    {"ConveyorPicture", "ConveyorPicture", as<playConveyor>},
    {"KnightTourBoard", "KnightTourBoard", as<playKnight>},
    {"GearsMinigame", "GearsMinigame", as<playGears>},
    {"RadioWavesMinigame", "RadioWavesMinigame", as<playRadioWaves>},
    {"LaserBallsMinigame", "LaserBallsMinigame", as<playLaserRing>},
    {"TripleLockMinigame", "TripleLockMinigame", as<playTripleLock>},
    {"Room_R2_MirrorMG", "Room_R2_MirrorMG", as<playMirrors>},
    {"Room_R2_PigPenController", "Room_R2_PigPenController", as<playPigPen>},
    {"Room_R5_SafeController", "Room_R5_SafeController", as<playMagnetSafe>},
    {"Room_R5_TabletController", "Room_R5_TabletController", as<playBySkip>},
    {"Room_S2_DeskController", "Room_S2_DeskController", as<playDeskEndingOnSecond>},
    {"Room_S2_HeadphonesController", "Room_S2_HeadphonesController", as<playHeadphones>},
    {"Room_S2_SlidersController", "Room_S2_SlidersController", as<playBoxSliders>},
    {"KnobRailsMinigame", "KnobRailsMinigame", as<playKnobRails>},
    {"PuzzleSwitchPlacesController", "PuzzleSwitchPlacesController", as<playSwitchPlaces>},
    {"CounterController", "CounterController", as<playCounter>},
    {"PathSlidersMinigame", "PathSlidersMinigame", as<playPathSliders>},
    {"PuzzleClassicController", "PuzzleClassicController", as<playClassicJigsaw>},
    {"SlidingBoard", "SlidingBoard", as<playSlidingBoard>},
    // players of a type that some rooms play another way
    {"ScrollWheelsStepped", "ScrollWheelLock", as<playWheels>},
    {"ScrollWheelsBySide", "ScrollWheelLock", as<playSideTapWheels>},
    {"TapSwapByTaps", "TapSwapMinigame", as<playTapSwapTaps>},
    {"RowSwapByValue", "RowSwapMinigame", as<playRowChipsByValue>},
    {"SequenceMemoryEach", "SequenceMemory", as<playSequenceEach>},
    {"SequenceMemoryAll", "SequenceMemory", as<playSequenceAll>},
    {"PairsMemoryFixed", "PairsMemory", as<playFixedPairs>},
    {"WindowRingsFromZero", "WindowRingsMinigame", as<playRingsFromZero>},
    {"NearestPointStar", "NearestPointBoard", as<playStar>},
    {"SlotPuzzleCards", "SlotPuzzle", as<playSlotCards>},
};

} // namespace

// The span is made straight from the array and takes its length from it, so a new row is included
// with no count to update. Nothing is copied: the span views the table itself, which lives as long
// as the program, so callers may keep it or pointers into it. The elements are const and cannot be
// changed through it.
std::span<const CloseUpPlayer> closeUpPlayers() { return kPlayers; }

// Looks a row up by its own name and never by its type: "SlotPuzzle" gives the row that runs
// playSlots, while "SlotPuzzleCards" gives the one that runs playSlotCards on the same component
// type. The match is exact, including upper and lower case. No object is looked at here, so the
// caller has to pair the player with an object that carries the row's type, or the player will
// look for fields that are not there.
const CloseUpPlayer* playerNamed(std::string_view name) {
    // With a string_view on the left, == compares the characters and not the addresses, and name
    // need not end in a null character. The search runs from the top of the table, so it costs at
    // most one comparison a row.
    const auto found = std::find_if(std::begin(kPlayers), std::end(kPlayers), [&](const CloseUpPlayer& p) { return name == p.name; });
    // The end of the array is one past the last row and must not be read, so a failed search is
    // turned into a null pointer that callers can test. Otherwise the iterator of a built-in array
    // is already a pointer to the row and can be returned as it is.
    return found == std::end(kPlayers) ? nullptr : found;
}

// Picks the default player for an object. Variant rows are passed over, which loses no type, since
// the type of every variant also has a row of its own: an object with a SequenceMemory component
// gives playSequence, never playSequenceEach or playSequenceAll. If an object carries more than
// one listed type, the row nearer the top wins, so moving rows can change which player such an
// object gets.
const CloseUpPlayer* playerFor(const Json& object) {
    // The loop variable has to be a reference, because its address is returned: the address of a
    // copy would dangle once the loop moved on. In the test below, one side is made a string_view
    // so that the texts are compared; two bare const char pointers would be compared by address.
    // The name test comes first, so componentOf is not called for variant rows.
    for (const CloseUpPlayer& p : kPlayers)
        if (std::string_view(p.name) == p.type && componentOf(object, p.type)) return &p;
    // Reached when the object carries none of the listed types. Callers have to check for null
    // before they use play, and a new kind of close-up gets a default player only once a row with
    // equal name and type is added.
    return nullptr;
}

} // namespace e2e
