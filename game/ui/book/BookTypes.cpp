// Registers the book menu's, level list's and cross promotion's types.
#include "game/ui/UiShellTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiText.h"
#include "game/ui/MainMenuScreen.h"
#include "game/ui/book/BookInterfaceController.h"
#include "game/ui/book/CustomRaycaster.h"
#include "game/ui/book/MainBookScreenCanvas.h"
#include "game/ui/book/MyCustomGraphicRaycaster.h"
#include "game/ui/book/WorldToUIRaycastMapper.h"
#include "game/ui/crosspromo/CrossPromoController.h"
#include "game/ui/crosspromo/CrossPromoItem.h"
#include "game/ui/crosspromo/CrossPromoList.h"
#include "game/ui/crosspromo/CrossPromoSingleField.h"
#include "game/ui/levellist/ChooseLevelButton.h"
#include "game/ui/levellist/ChooseLevelDialog.h"
#include "game/ui/levellist/LevelButtonHolder.h"
#include "game/ui/levellist/LevelsSection.h"
#include "game/ui/levellist/ScrollControllLevels.h"

namespace game {

// Fills the one shared TypeRegistry: each chain gives a class its registered name and base, then
// the members that can be reached by string. The strings are independent of the C++ identifiers,
// so renaming a member leaves its registered name as it was, and changing a string changes the
// name that look-ups must use.
void registerBookTypes() {
    using engine::Behaviour;
    auto& reg = engine::TypeRegistry::instance();
    // One name stands for the whole set: BookInterfaceController is the first type added below, so
    // a repeated call finds it and returns before adding anything twice. Keep the tested name
    // equal to one registered here, or the guard stops matching.
    if (reg.find("BookInterfaceController")) return;

    using B = BookInterfaceController;
    // currentPage is published through currentPageNumber, so readers get the PageId value and not
    // a list position: the settings page reads as 6 although it sits at index 3 of bookInterfaces.
    // ShowPage has two overloads, and the cast picks the int one, which also selects the tab
    // button; without the cast the member pointer would be ambiguous. ShowPageSteam and the
    // SelectButton methods are left out of this chain, so the names here don't reach them.
    reg.addComponent<B, Behaviour>("BookInterfaceController")
        .field("maxAspect", &B::maxAspect)
        .field("bookHolder", &B::bookHolder)
        .field("mainMenuScreen", &B::mainMenuScreen)
        .field("isSquareScreen", &B::isSquareScreen)
        .field("iPadOffset", &B::iPadOffset)
        .field("selectionButtons", &B::selectionButtons)
        .field("selectionButtons43", &B::selectionButtons43)
        .field("selectionButtonsSteam", &B::selectionButtonsSteam)
        .field("selectionButtons43Steam", &B::selectionButtons43Steam)
        .field("selectionButtonsPro", &B::selectionButtonsPro)
        .field("selectionButtons43Pro", &B::selectionButtons43Pro)
        .field("bookInterfaces", &B::bookInterfaces)
        .field("bookInterfacesSteam", &B::bookInterfacesSteam)
        .field("bookBlocker", &B::bookBlocker)
        .field("bookCamera", &B::bookCamera)
        .field("masks", &B::masks)
        .property("currentPage", &B::currentPageNumber)
        .property("isBusy", &B::IsBusy)
        .method("ShowPage", static_cast<void (B::*)(int)>(&B::ShowPage))
        .method("ObjectClicked", &B::ObjectClicked)
        .method("ForceMainScreen", &B::ForceMainScreen)
        .method("PlayButtonClicked", &B::PlayButtonClicked)
        .method("MoreGames", &B::MoreGames)
        .method("SetBookForAspect", &B::SetBookForAspect)
        .method("SetPlaySection", &B::SetPlaySection);
    // Added ahead of MyCustomGraphicRaycaster, which names this class as its base. uiMousePosition
    // and useDefault are also written at run time by the mapper, so values set through the
    // registry last only until the next pointer mapping that hits something.
    reg.addComponent<CustomRaycaster, Behaviour>("CustomRaycaster")
        .field("uiMousePosition", &CustomRaycaster::uiMousePosition)
        .field("useDefault", &CustomRaycaster::useDefault)
        .field("m_IgnoreReversedGraphics", &CustomRaycaster::m_IgnoreReversedGraphics);
    // The base given here is CustomRaycaster, as in the C++ class, so this chain lists just the
    // two cameras it adds. Both must be set for the page to be hit.
    reg.addComponent<MyCustomGraphicRaycaster, CustomRaycaster>("MyCustomGraphicRaycaster")
        .field("sceneCamera", &MyCustomGraphicRaycaster::sceneCamera)
        .field("myCamera", &MyCustomGraphicRaycaster::myCamera);
    // The order of raycasters matters: MovedToPage indexes it with BookPosition, so its entries
    // must follow bookInterfaces (0 main, 1 shop, 2 levels, 3 settings). raycaster is the page in
    // use, and the value set here serves until MovedToPage replaces it.
    reg.addComponent<WorldToUIRaycastMapper, Behaviour>("WorldToUIRaycastMapper")
        .field("raycasters", &WorldToUIRaycastMapper::raycasters)
        .field("raycaster", &WorldToUIRaycastMapper::raycaster)
        .field("mainCamera", &WorldToUIRaycastMapper::mainCamera)
        .field("screenObjectsBehindPages", &WorldToUIRaycastMapper::screenObjectsBehindPages);
    // start() names SetAspect by this same string in its delayed call, so the two must change
    // together.
    reg.addComponent<MainBookScreenCanvas, Behaviour>("MainBookScreenCanvas")
        .field("levelPreviewCamera", &MainBookScreenCanvas::levelPreviewCamera)
        .field("levelPreview", &MainBookScreenCanvas::levelPreview)
        .method("SetAspect", &MainBookScreenCanvas::SetAspect);

    using L = ChooseLevelDialog;
    // Two published names differ from the members behind them: currentlySelected reads
    // selectedIndex, and buttonCount reads ButtonCount.
    reg.addComponent<L, Behaviour>("ChooseLevelDialog")
        .field("buttonsHolder", &L::buttonsHolder)
        .field("levelButtonTemplate", &L::levelButtonTemplate)
        .field("buttonStates", &L::buttonStates)
        .field("worldsImageHolder", &L::worldsImageHolder)
        .field("lockedPictureTint", &L::lockedPictureTint)
        .field("levelsDivider", &L::levelsDivider)
        .field("scrollBar", &L::scrollBar)
        .property("currentlySelected", &L::selectedIndex)
        .property("buttonCount", &L::ButtonCount)
        .method("PlayButtonClicked", &L::PlayButtonClicked)
        .method("UserResetLevels", &L::UserResetLevels);
    // The published name is level, while the member behind it is levelIndex.
    reg.addComponent<ChooseLevelButton, Behaviour>("ChooseLevelButton")
        .property("level", &ChooseLevelButton::levelIndex)
        .method("ClickedOnLevel", &ChooseLevelButton::ClickedOnLevel);
    reg.addComponent<LevelButtonHolder, Behaviour>("LevelButtonHolder")
        .field("levelButtonNameText", &LevelButtonHolder::levelButtonNameText)
        .field("maskTransform", &LevelButtonHolder::maskTransform)
        .field("selectAnim", &LevelButtonHolder::selectAnim);
    // The registered name repeats the class's spelling, double l included, so look-ups must use it
    // exactly.
    reg.addComponent<ScrollControllLevels, Behaviour>("ScrollControllLevels")
        .field("step", &ScrollControllLevels::step)
        .field("scrollBar", &ScrollControllLevels::scrollBar)
        .field("myScrollRect", &ScrollControllLevels::myScrollRect)
        .method("LeftArrow", &ScrollControllLevels::LeftArrow)
        .method("RightArrow", &ScrollControllLevels::RightArrow)
        .method("Increment", &ScrollControllLevels::Increment)
        .method("Decrement", &ScrollControllLevels::Decrement)
        .method("CalculateStepForScroll", &ScrollControllLevels::CalculateStepForScroll);
    // Registered by name and base alone; this chain publishes no members.
    reg.addComponent<LevelsSection, Behaviour>("LevelsSection");

    using D = CrossPromoItem::CrossData;
    // A record has no component base. The type is nested in CrossPromoItem, and its registered
    // name joins the two with a dot where C++ uses a double colon. It is added ahead of the record
    // that encloses it.
    reg.addRecord<D>("CrossPromoItem.CrossData")
        .field("gameNameAndroid", &D::gameNameAndroid)
        .field("gameNameIos", &D::gameNameIos)
        .field("gameNameSteam", &D::gameNameSteam)
        .field("iconUrl", &D::iconUrl)
        .field("packageName", &D::packageName)
        .field("linkUrl_appstore", &D::linkUrl_appstore)
        .field("urlScheme", &D::urlScheme)
        .field("steamLink", &D::steamLink)
        .field("fileName", &D::fileName)
        .field("preRegister", &D::preRegister);
    reg.addRecord<CrossPromoItem>("CrossPromoItem")
        .field("timeLimit", &CrossPromoItem::timeLimit)
        .field("crossDatas", &CrossPromoItem::crossDatas);
    reg.addComponent<CrossPromoController, Behaviour>("CrossPromoController")
        .field("crossPromoData", &CrossPromoController::crossPromoData)
        .method("SetUpCrossPromo", &CrossPromoController::SetUpCrossPromo);
    reg.addComponent<CrossPromoSingleField, Behaviour>("CrossPromoSingleField")
        .field("gameName", &CrossPromoSingleField::gameName)
        .field("icon", &CrossPromoSingleField::icon)
        .field("button", &CrossPromoSingleField::button)
        .field("crossData", &CrossPromoSingleField::crossData)
        .method("SetUp", &CrossPromoSingleField::SetUp)
        .method("ClickButton", &CrossPromoSingleField::ClickButton);
    reg.addComponent<CrossPromoList, Behaviour>("CrossPromoList")
        .field("fields", &CrossPromoList::fields);

    // Runs behind the guard at the top, so a repeated call to registerBookTypes doesn't reach it
    // again.
    registerPresentationTypes();
}

} // namespace game
