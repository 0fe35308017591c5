/*
 * Connects the diary components to scene data by name: each registration ties a string to a
 * member, so scenes can fill fields and bindings can call methods. The strings are a contract with
 * that data and have to stay the same when a C++ member is renamed.
 */
#include "game/story/diary/DiaryTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/story/diary/CustomDiaryCollect.h"
#include "game/story/diary/DiaryController.h"
#include "game/story/diary/DiaryPageClick.h"

namespace game {

void registerDiaryTypes(engine::TypeRegistry& reg) {
    using D = DiaryController;
    // The current page, the unlocked count and the progress are not listed, as the controller
    // works them out at run time. The name "ActivateNextNote" must also match the string that
    // ActivateNextNoteWithDelay passes to `invoke`.
    reg.addComponent<D, MiniGameInputController>("DiaryController")
        .field("pagesTextLeft", &D::pagesTextLeft)
        .field("pagesTextRight", &D::pagesTextRight)
        .field("allPages", &D::allPages)
        .field("fakeClickClue", &D::fakeClickClue)
        .field("newPage", &D::newPage)
        .field("comicLevels", &D::comicLevels)
        .method("SetPage", &D::SetPage)
        .method("ActivateDiaryWithIndex", &D::ActivateDiaryWithIndex).fromData()
        .method("ActivateNextNote", &D::ActivateNextNote).fromData()
        .method("ActivateNextNoteWithDelay", &D::ActivateNextNoteWithDelay).fromData()
        .method("CheckFakeClickClue", &D::CheckFakeClickClue).fromData()
        .method("DiaryClosed", &D::DiaryClosed).fromData();
    reg.addComponent<DiaryPageClick, engine::Behaviour>("DiaryPageClick")
        .field("left", &DiaryPageClick::left)
        .method("Click", &DiaryPageClick::Click).fromData();
    using C = CustomDiaryCollect;
    // `collected` is true by default, so a scene must set it to false or call one of the two
    // setters before the diary can be picked up.
    reg.addComponent<C, engine::Behaviour>("CustomDiaryCollect")
        .field("toAssetBarScale", &C::toAssetBarScale)
        .field("moveSpeed", &C::moveSpeed)
        .field("collected", &C::collected)
        .method("MoveDiaryToUI", &C::MoveDiaryToUI).fromData()
        .method("AutoCompleteTutorialTask", &C::AutoCompleteTutorialTask).fromData()
        .method("SetCollectToFalse", &C::SetCollectToFalse).fromData()
        .method("SetCustomBoolActive", &C::SetCustomBoolActive).fromData()
        .method("SetDiaryShown", &C::SetDiaryShown).fromData();
}

} // namespace game
