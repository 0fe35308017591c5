/*
 * Builds the table of operations that can be called by type and method name, and hands out one
 * shared copy of it. Each entry pairs its names and parameter list with a body that unpacks
 * converted arguments and forwards them to an operation class, PressByName, AdapterRegistry or the
 * live SaveLoadController. Bodies read arguments by position and kind, so a body and its parameter
 * list must change together.
 */
#include "game/testing/methods/GameMethods.h"

#include "game/startup/save/SaveLoadController.h"
#include "game/testing/adapters/AdapterRegistry.h"
#include "game/testing/gameadapter/TestGameAdapter.h"
#include "game/testing/operations/AudioOperations.h"
#include "game/testing/operations/HintOperations.h"
#include "game/testing/operations/LiveEventOperations.h"
#include "game/testing/operations/PictureOperations.h"
#include "game/testing/operations/SceneOperations.h"
#include "game/testing/operations/ScreenOperations.h"
#include "game/testing/operations/TestOperations.h"
#include "game/testing/press/PressByName.h"

namespace game::testing {

namespace {
using Args = std::vector<MethodRegistry::Arg>;
using K = MethodRegistry::Kind;
constexpr const char* kAdapter = "TestGameAdapter";

// For Text parameters only: std::get throws std::bad_variant_access when the parameter at that
// position has another kind. The index needs no check as long as it is a declared position,
// because convertArgs yields one argument per parameter.
const std::string& text(const Args& a, std::size_t i) { return std::get<std::string>(a[i]); }

// The function pointer is captured by value, so the stored body outlives this call. Texts sent to
// such an entry are ignored, since convertArgs stops at the declared parameters.
void addNoArgs(MethodRegistry& r, const std::string& name, MethodResult (*op)()) {
    r.addStatic(kAdapter, name, {}, [op](engine::Component*, const Args&) { return op(); });
}

// The parameter has no default, so a call without arguments is not refused here: the operation
// receives an empty string.
void addOneText(MethodRegistry& r, const std::string& name, const std::string& param, MethodResult (*op)(const std::string&)) {
    r.addStatic(kAdapter, name, {{param, K::Text, std::nullopt}},
                [op](engine::Component*, const Args& a) { return op(text(a, 0)); });
}

// Names must stay unique within a type. A second entry with the same pair is accepted here, but
// MethodCommand then answers INTERNAL_ERROR to calls of that name.
MethodRegistry build() {
    MethodRegistry r;
    addOneText(r, "SpawnLevelByID", "levelID", &TestOperations::SpawnLevelByID);
    addOneText(r, "SetTargetFrameRate", "fps", &TestOperations::SetTargetFrameRate);
    addNoArgs(r, "RemoveAds", &TestOperations::RemoveAds);
    addNoArgs(r, "DisableStory", &TestOperations::DisableStory);
    addNoArgs(r, "DisableHintPointer", &TestOperations::DisableHintPointer);
    addNoArgs(r, "TurnOffAllNonGamePlayDialogs", &TestOperations::TurnOffAllNonGamePlayDialogs);
    addNoArgs(r, "IsLevelComplete", &TestOperations::IsLevelComplete);
    addOneText(r, "OpenDialog", "dialogName", &TestOperations::OpenDialog);
    addOneText(r, "CloseDialog", "dialogName", &TestOperations::CloseDialog);
    addOneText(r, "SetLanguage", "language", &TestOperations::SetLanguage);
    addOneText(r, "TakeScreenshot", "filePath", &TestOperations::TakeScreenshot);
    addNoArgs(r, "TakeScreenshotToMemory", &TestOperations::TakeScreenshotToMemory);
    addNoArgs(r, "SkipMinigame", &TestOperations::SkipMinigame);
    addNoArgs(r, "CloseZoomZone", &TestOperations::CloseZoomZone);
    addNoArgs(r, "FinishKeypad", &TestOperations::FinishKeypad);
    addNoArgs(r, "GetPlayedSounds", &AudioOperations::GetPlayedSounds);
    addNoArgs(r, "ClearPlayedSounds", &AudioOperations::ClearPlayedSounds);
    addNoArgs(r, "GetHintTarget", &HintOperations::GetHintTarget);
    addNoArgs(r, "GetHintTargetCover", &HintOperations::GetHintTargetCover);
    addNoArgs(r, "GetHintTargetEvent", &HintOperations::GetHintTargetEvent);
    addNoArgs(r, "GetLiveEventTable", &LiveEventOperations::GetLiveEventTable);
    addNoArgs(r, "RefreshLiveEventTable", &LiveEventOperations::RefreshLiveEventTable);
    addNoArgs(r, "IsMultiSceneActive", &SceneOperations::IsMultiSceneActive);
    addOneText(r, "IsObjectOnCurrentScene", "objectId", &SceneOperations::IsObjectOnCurrentScene);
    addOneText(r, "SwitchSceneForObject", "objectId", &SceneOperations::SwitchSceneForObject);
    addNoArgs(r, "SwitchScene", &SceneOperations::SwitchScene);

    addOneText(r, "GetPictureSize", "objectId", &PictureOperations::GetPictureSize);
    addNoArgs(r, "GetScreenSize", &ScreenOperations::GetScreenSize);
    addNoArgs(r, "GetCameraViewport", &ScreenOperations::GetCameraViewport);
    addNoArgs(r, "GetFrameRate", &ScreenOperations::GetFrameRate);
    addOneText(r, "GetScreenPoint", "objectId", &ScreenOperations::GetScreenPoint);
    addOneText(r, "GetObjectAt", "point", &ScreenOperations::GetObjectAt);
    addNoArgs(r, "GetCursor", &ScreenOperations::GetCursor);

    // Registered directly because it takes two texts and its result must be wrapped in a
    // MethodResult. If the second text is left out, holdTimeStr arrives empty.
    r.addStatic(kAdapter, "PressVirtual", {{"objectId", K::Text, std::nullopt}, {"holdTimeStr", K::Text, ""}},
                [](engine::Component*, const Args& a) { return MethodResult::value(PressByName::PressVirtual(text(a, 0), text(a, 1))); });
    r.addStatic(kAdapter, "GetPressVirtualStatus", {},
                [](engine::Component*, const Args&) { return MethodResult::value(PressByName::GetPressVirtualStatus()); });
    r.addStatic(kAdapter, "ResetTestState", {}, [](engine::Component*, const Args&) {
        PressByName::ResetTestState();
        return MethodResult::none();
    });

    r.addStatic("AdapterRegistry", "DiscoverAndRegister", {}, [](engine::Component*, const Args&) {
        // TestGameAdapter is added only while the list of adapter types is empty. If the list
        // already holds a type, the call goes straight to discovery.
        if (testingStatics.adapterTypes.empty())
            AdapterRegistry::addAdapterType<TestGameAdapter>(kAdapter);
        return MethodResult::value(std::to_string(AdapterRegistry::discoverAndRegister()));
    });
    r.addStatic("AdapterRegistry", "GetRegisteredAdapterNames", {}, [](engine::Component*, const Args&) {
        std::string names;
        for (const std::string& n : AdapterRegistry::getRegisteredAdapterNames()) names += (names.empty() ? "" : ",") + n;
        return MethodResult::value(names);
    });
    // The finder's cast to Component and the body's cast back to SaveLoadController belong
    // together, since the registry keeps only the base pointer. With no controller the finder
    // returns null, and MethodCommand answers INSTANCE_NOT_FOUND without running the body.
    r.addInstance("SaveLoadController", "SaveGameToSlot", {{"fileIndex", K::Int, std::nullopt}},
                  [] { return static_cast<engine::Component*>(SaveLoadController::instance.get()); },
                  [](engine::Component* c, const Args& a) {
                      // A missing fileIndex becomes 0, so a call without arguments asks for slot
                      // 0.
                      const int slot = std::get<int>(a[0]);
                      // The text "-1" converts to a valid int, so the lower bound has to be tested
                      // here. No upper bound is tested at this point.
                      if (slot < 0) return MethodResult::failure("INVALID_PARAM", "a save slot is numbered from 0, got " + std::to_string(slot));
                      // A save that reports false is still a successful call: the driver gets the
                      // data "false" and no error code.
                      return MethodResult::value(static_cast<SaveLoadController*>(c)->SaveGameToFileSlot(slot, false) ? "true" : "false");
                  });
    return r;
}
} // namespace

// The table is built on the first call and stays const until the program ends, so Method pointers
// that find returns from it remain valid.
const MethodRegistry& GameMethods::table() {
    static const MethodRegistry registry = build();
    return registry;
}

} // namespace game::testing
