/*
 * Describes the clue devices to the type registry: their tunable fields, the objects they drive
 * and the methods reachable by name. Most are input controllers; the lamp, the lens marker and the
 * radio button are plain behaviours.
 */
#include "game/puzzles/clue/ClueTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/clue/DragLens.h"
#include "game/puzzles/clue/DragLensClue.h"
#include "game/puzzles/clue/GeigerCounter.h"
#include "game/puzzles/clue/MorseLamp.h"
#include "game/puzzles/clue/RemoteDisplays.h"
#include "game/puzzles/clue/StationRadio.h"

namespace game {

void registerClueTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The four delays are in seconds. `morseMessage` is the text repeated after each end signal,
    // even when PlayMorseCodeMessage was first called with another text.
    reg.addComponent<MorseLamp, engine::Behaviour>("MorseLamp")
        .field("dotDelay", &MorseLamp::dotDelay)
        .field("dashDelay", &MorseLamp::dashDelay)
        .field("spaceDelay", &MorseLamp::spaceDelay)
        .field("endMessageDelay", &MorseLamp::endMessageDelay)
        .field("morseMessage", &MorseLamp::morseMessage)
        .method("PlayMorseCodeMessage", &MorseLamp::PlayMorseCodeMessage);
    // `mapPositions` and `displayForPoint` belong together by index: with the default table 5, 3,
    // 0, 2, map point 1 shows `displayNumbers[3]`. `mapLayer` is a bit mask, so layer 8 is given
    // as 256, not 8.
    reg.addComponent<GeigerCounter, MiniGameInputController>("GeigerCounter")
        .field("gajger", &GeigerCounter::gajger)
        .field("mapPositions", &GeigerCounter::mapPositions)
        .field("displayNumbers", &GeigerCounter::displayNumbers)
        .field("mapLayer", &GeigerCounter::mapLayer)
        .field("displayForPoint", &GeigerCounter::displayForPoint)
        .field("loopSound", &GeigerCounter::loopSound)
        .field("volumeDivisor", &GeigerCounter::volumeDivisor)
        .field("maxVolume", &GeigerCounter::maxVolume);
    reg.addComponent<RemoteDisplays, MiniGameInputController>("RemoteDisplays")
        .field("textDaljinski17", &RemoteDisplays::textDaljinski17)
        .field("textDaljinski24", &RemoteDisplays::textDaljinski24)
        .field("textKlima17", &RemoteDisplays::textKlima17)
        .field("textKlima24", &RemoteDisplays::textKlima24)
        .field("cold", &RemoteDisplays::cold)
        .field("heat", &RemoteDisplays::heat)
        .field("coldPressedState", &RemoteDisplays::coldPressedState)
        .field("heatPressedState", &RemoteDisplays::heatPressedState)
        .field("clickReaction", &RemoteDisplays::clickReaction)
        .method("ColdClick", &RemoteDisplays::ColdClick)
        .method("HeatClick", &RemoteDisplays::HeatClick);
    // Registered without fields, as the class holds no data; DragLensClue only looks for its
    // presence on the pressed object.
    reg.addComponent<DragLens, engine::Behaviour>("DragLens");
    // `maxX` and `maxY` start at 0, which pins the lens, so both need a value. They are half
    // extents: a `maxX` of 3 gives 6 units of travel from edge to edge.
    reg.addComponent<DragLensClue, MiniGameInputController>("DragLensClue")
        .field("maxX", &DragLensClue::maxX)
        .field("maxY", &DragLensClue::maxY)
        .field("pressReaction", &DragLensClue::pressReaction)
        .field("zoomedInObject", &DragLensClue::zoomedInObject)
        .field("zoomedInObjectMoveFactor", &DragLensClue::zoomedInObjectMoveFactor);
    reg.addComponent<StationRadioButton, engine::Behaviour>("StationRadioButton");
    // The field `radioCanWork` and the method `RadioCanWork` are separate entries whose names
    // differ only in the case of the first letter, so keep that case exact.
    reg.addComponent<StationRadio, MiniGameInputController>("StationRadio")
        .field("skale", &StationRadio::skale)
        .field("letters", &StationRadio::letters)
        .field("radioCanWork", &StationRadio::radioCanWork)
        .field("stationReaction", &StationRadio::stationReaction)
        .method("RadioCanWork", &StationRadio::RadioCanWork).fromData()
        .method("PlayAgain", &StationRadio::PlayAgain);
}

} // namespace game
