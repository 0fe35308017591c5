/*
 * Puts the six component types of these puzzles into the shared TypeRegistry, each with a base
 * type, its fields and, for the three controllers, a method that can be found by name. The strings
 * are the registered names and the member pointers say what they reach, so the two must be kept in
 * step by hand: the compiler catches a member that does not exist, but not a misspelt string.
 */
#include "game/puzzles/roomH/RoomHTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/roomH/Room_H4_GramophoneKnob.h"
#include "game/puzzles/roomH/Room_H4_GramophoneMinigame.h"
#include "game/puzzles/roomH/Room_H5_ColourMixerMinigame.h"
#include "game/puzzles/roomH/Room_H5_ColourPiece.h"
#include "game/puzzles/roomH/Room_H5_FuseBoxMinigame.h"
#include "game/puzzles/roomH/Room_H5_FuseTerminal.h"

namespace game {

void registerRoomHTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    // The registered `counter` takes part in the knob's grouping: started at 1 instead of 0, it
    // makes CheckFinish clear the entries after two marks rather than three. The private entry
    // list and solved flag have no row here.
    reg.addComponent<Room_H4_GramophoneKnob, engine::Behaviour>("Room_H4_GramophoneKnob")
        .field("counter", &Room_H4_GramophoneKnob::counter)
        .field("offset", &Room_H4_GramophoneKnob::offset)
        .field("currentRotation", &Room_H4_GramophoneKnob::currentRotation)
        .field("zelena1", &Room_H4_GramophoneKnob::zelena1)
        .field("zelena2", &Room_H4_GramophoneKnob::zelena2)
        .field("zelena3", &Room_H4_GramophoneKnob::zelena3);
    // `dugme` only gives the starting knob, since presses replace it; the handle that keeps that
    // knob, `listened_`, is private and filled in awake(), so it has no row.
    reg.addComponent<Room_H4_GramophoneMinigame, MiniGameInputController>("Room_H4_GramophoneMinigame")
        .field("dugme", &Room_H4_GramophoneMinigame::dugme)
        .field("releaseReaction", &Room_H4_GramophoneMinigame::releaseReaction)
        .method("CheckFinish", &Room_H4_GramophoneMinigame::CheckFinish);
    reg.addComponent<Room_H5_ColourPiece, engine::Behaviour>("Room_H5_ColourPiece")
        .field("colors", &Room_H5_ColourPiece::colors)
        .field("counter", &Room_H5_ColourPiece::counter);
    // Bulb names such as `bulb1blue` and `blinkingBulb1blue` differ only in their prefix, so check
    // that each string stands beside its own member. SetColorCheck is the only one of the three
    // registered methods marked fromData().
    reg.addComponent<Room_H5_ColourMixerMinigame, MiniGameInputController>("Room_H5_ColourMixerMinigame")
        .field("ButtonLeft", &Room_H5_ColourMixerMinigame::ButtonLeft)
        .field("ButtonRight", &Room_H5_ColourMixerMinigame::ButtonRight)
        .field("PresekStanje", &Room_H5_ColourMixerMinigame::PresekStanje)
        .field("normalObj", &Room_H5_ColourMixerMinigame::normalObj)
        .field("skipObj", &Room_H5_ColourMixerMinigame::skipObj)
        .field("bulb1blue", &Room_H5_ColourMixerMinigame::bulb1blue)
        .field("bulb2orange", &Room_H5_ColourMixerMinigame::bulb2orange)
        .field("bulb3purple", &Room_H5_ColourMixerMinigame::bulb3purple)
        .field("bulb4green", &Room_H5_ColourMixerMinigame::bulb4green)
        .field("blinkingBulb1blue", &Room_H5_ColourMixerMinigame::blinkingBulb1blue)
        .field("blinkingBulb2orange", &Room_H5_ColourMixerMinigame::blinkingBulb2orange)
        .field("blinkingBulb3purple", &Room_H5_ColourMixerMinigame::blinkingBulb3purple)
        .field("blinkingBulb4green", &Room_H5_ColourMixerMinigame::blinkingBulb4green)
        .field("counter", &Room_H5_ColourMixerMinigame::counter)
        .field("releaseReaction", &Room_H5_ColourMixerMinigame::releaseReaction)
        .method("SetColorCheck", &Room_H5_ColourMixerMinigame::SetColorCheck).fromData();
    reg.addComponent<Room_H5_FuseTerminal, engine::Behaviour>("Room_H5_FuseTerminal")
        .field("ID", &Room_H5_FuseTerminal::ID);
    // Spellings such as `redWireUnconect` and `DisableColidersOnConnectedWires` are part of the
    // registered names; changing a string here changes the name it is found under, even if the
    // member keeps its own.
    reg.addComponent<Room_H5_FuseBoxMinigame, MiniGameInputController>("Room_H5_FuseBoxMinigame")
        .field("allPieces", &Room_H5_FuseBoxMinigame::allPieces)
        .field("normalObj", &Room_H5_FuseBoxMinigame::normalObj)
        .field("skipObj", &Room_H5_FuseBoxMinigame::skipObj)
        .field("redWireUnconect", &Room_H5_FuseBoxMinigame::redWireUnconect)
        .field("redWireConect", &Room_H5_FuseBoxMinigame::redWireConect)
        .field("greenWireUnconect", &Room_H5_FuseBoxMinigame::greenWireUnconect)
        .field("greenWireConect", &Room_H5_FuseBoxMinigame::greenWireConect)
        .field("blueWireUnconect", &Room_H5_FuseBoxMinigame::blueWireUnconect)
        .field("blueWireConect", &Room_H5_FuseBoxMinigame::blueWireConect)
        .field("releaseReaction", &Room_H5_FuseBoxMinigame::releaseReaction)
        .method("DisableColidersOnConnectedWires", &Room_H5_FuseBoxMinigame::DisableColidersOnConnectedWires);
}

} // namespace game
