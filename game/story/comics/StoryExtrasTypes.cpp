/*
 * Hands the caller's registry to three registration functions in turn, so one call covers them
 * together.
 */
#include "game/story/comics/StoryExtrasTypes.h"

#include "game/story/cat/CatTypes.h"
#include "game/story/comics/ComicTypes.h"
#include "game/story/diary/DiaryTypes.h"

namespace game {

void registerStoryExtrasTypes(engine::TypeRegistry& reg) {
    registerComicTypes(reg);
    registerDiaryTypes(reg);
    registerCatTypes(reg);
}

} // namespace game
