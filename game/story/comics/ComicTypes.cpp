/*
 * Describes the comic controller and its nested records to the type registry, pairing a string
 * with a member pointer so that data can reach the member by name. The strings are separate from
 * the C++ names: a member may be renamed in code while its string stays, but changing a string
 * breaks the data that still uses the old one.
 */
#include "game/story/comics/ComicTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/story/comics/ComicController.h"

namespace game {

void registerComicTypes(engine::TypeRegistry& reg) {
    using C = ComicController;
    // Record names carry the owner's name as a prefix, matching the nesting of the C++ types.
    reg.addRecord<C::SoundEnum>("ComicController.SoundEnum")
        .field("soundItem", &C::SoundEnum::soundItem)
        .field("startFrom", &C::SoundEnum::startFrom)
        .field("stopAfter", &C::SoundEnum::stopAfter);
    reg.addRecord<C::ComicGroup>("ComicController.ComicGroup")
        .field("duration", &C::ComicGroup::duration)
        .field("comicCanvasGroup", &C::ComicGroup::comicCanvasGroup)
        .field("speechBubble", &C::ComicGroup::speechBubble)
        .field("speechBubbleScaleValue", &C::ComicGroup::speechBubbleScaleValue)
        .field("speechBubblePosition", &C::ComicGroup::speechBubblePosition)
        .field("soundEnums", &C::ComicGroup::soundEnums)
        .field("skipSound", &C::ComicGroup::skipSound)
        .field("skipPageSwipeSound", &C::ComicGroup::skipPageSwipeSound);
    reg.addRecord<C::ComicPart>("ComicController.ComicPart")
        .field("comicIndex", &C::ComicPart::comicIndex)
        .field("comicGroups", &C::ComicPart::comicGroups);
    // The chain's order matters at fromData(), which takes no name and directly follows
    // PlayComicWithID, so a new method should not be put between the two.
    reg.addComponent<C, engine::Behaviour>("ComicController")
        .field("comicHolder", &C::comicHolder)
        .field("blinkingAnim", &C::blinkingAnim)
        .field("blackScreen", &C::blackScreen)
        .field("allComics", &C::allComics)
        .field("maxAspect", &C::maxAspect)
        .field("comicLevels", &C::comicLevels)
        .method("PlayComicWithID", &C::PlayComicWithID)
        .fromData()
        .method("NextComicGroupButton", &C::NextComicGroupButton)
        .method("StopComic", &C::StopComic)
        .method("OpenDelay", &C::OpenDelay)
        .method("EndBlink", &C::EndBlink)
        .method("StartBlinkDelay", &C::StartBlinkDelay);
}

} // namespace game
