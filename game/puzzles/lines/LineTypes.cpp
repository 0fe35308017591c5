/*
 * Ties string names to the members and methods of the line-drawing puzzle, the pattern lock and
 * the parts they are built from in the engine's type registry.
 */
#include "game/puzzles/lines/LineTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/puzzles/lines/DrawnLine.h"
#include "game/puzzles/lines/LineDrawing.h"
#include "game/puzzles/lines/LineStar.h"
#include "game/puzzles/lines/PatternLock.h"

namespace game {

void registerLineTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::instance();
    reg.addComponent<LineStar, engine::Behaviour>("LineStar")
        .field("index", &LineStar::index)
        .field("sjajZvezde", &LineStar::sjajZvezde)
        .field("currentConnections", &LineStar::currentConnections)
        .field("posibleConnections", &LineStar::posibleConnections);
    // `removed` is left out: it only marks a line for the rest of the frame in which it is taken
    // away.
    reg.addComponent<DrawnLine, engine::Behaviour>("DrawnLine")
        .field("startpos", &DrawnLine::startpos)
        .field("endpos", &DrawnLine::endpos);
    // Like the pattern lock below, it is registered with MiniGameInputController as base, although
    // LineDrawing derives directly from OnceFinishedController. Of its methods only the two fades
    // are registered.
    reg.addComponent<LineDrawing, MiniGameInputController>("LineDrawing")
        .field("tempZvezdaSjaj", &LineDrawing::tempZvezdaSjaj)
        .field("positions", &LineDrawing::positions)
        .field("lineMask", &LineDrawing::lineMask)
        .field("lineRendererPrefab", &LineDrawing::lineRendererPrefab)
        .field("lineParent", &LineDrawing::lineParent)
        .method("FadeInLines", &LineDrawing::FadeInLines)
        .method("FadeOutLines", &LineDrawing::FadeOutLines);
    // The registered name "id" differs from the member `dotId`; renaming the member must leave the
    // string as it is.
    reg.addComponent<PatternDot, engine::Behaviour>("PatternDot").field("id", &PatternDot::dotId);
    // A plain struct rather than a behaviour, hence addRecord; its registered name is also shorter
    // than the C++ one. The pattern lock holds a list of these in `allCombinations`.
    reg.addRecord<PatternCombination>("Combination")
        .field("done", &PatternCombination::done)
        .field("finalCombination", &PatternCombination::finalCombination)
        .field("turnOnObj", &PatternCombination::turnOnObj);
    reg.addComponent<PatternLock, MiniGameInputController>("PatternLock")
        .field("LRTemplate", &PatternLock::LRTemplate)
        .field("allPoints", &PatternLock::allPoints)
        .field("allCombinations", &PatternLock::allCombinations)
        .field("range", &PatternLock::range)
        .field("maxRange", &PatternLock::maxRange)
        .method("CheckCombination", &PatternLock::CheckCombination);
}

} // namespace game
