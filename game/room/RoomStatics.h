#pragma once
// The room interaction subsystem's process-wide values: every mutable static of its
// classes is a field here, which the classes name through static references
// (`Class::name`), and its switches in `Constants` (through RoomConstants). Main thread
// only; resetGameState puts each back to the value written here.

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/GameState.h"

#include <vector>

namespace engine {
class Camera;
} // namespace engine

namespace game {

class AssetBar;
class FollowObjectHolder;
class MultiEventController;
class ParentHolder;
class PushButtonKeypad;
class CameraMoveController;
class InputManager;
class InteractableObjectEvents;
class InteractionController;
class InventoryController;
class NewInputController;
class ZoomZoneController;

struct RoomStatics {
    bool selectItemWhenPickedUp = false;
    bool newKeypadPasscode = false;
    engine::Handle<PushButtonKeypad> autoFinishKeypad; // the keypad the bar's auto-finish button finishes
    bool highlightsEnabled = true;
    bool selectButtonsEnabled = false;
    bool isLowEndDevice = false;
    engine::Event<> zzOpenEvent; // a zoom zone opened
    engine::Event<> zzClosedEvent; // the last zoom zone closed
    engine::Handle<AssetBar> assetBar;
    engine::Handle<InteractableObjectEvents> interactableObjectEvents;
    engine::Handle<InputManager> inputManager;
    engine::Handle<engine::Camera> mainCam;
    bool isZooming = false;
    bool zoomEnabled = true;
    bool forcePointerOverUI = false;
    engine::Handle<NewInputController> newInputController;
    bool inputEnabled = true;
    engine::Handle<InventoryController> inventoryController;
    float dragThreshold = 1.0f;
    engine::Handle<InteractionController> interactionController;
    engine::Handle<CameraMoveController> cameraMoveController;
    bool cameraMoveEnabled = true;
    engine::Handle<ZoomZoneController> zoomZoneController;
    std::vector<engine::Handle<FollowObjectHolder>> followObjectHolders; // enabled holders
    std::vector<engine::Handle<ParentHolder>> parentHolders;             // started holders
    engine::Handle<MultiEventController> multiEventController;

    bool operator==(const RoomStatics&) const = default;
};

inline StateOwner<RoomStatics> roomStatics{"room"};

// The room interaction switches under the names `Constants` gives them
// (Constants derives from this).
struct RoomConstants {
    static inline bool& selectItemWhenPickedUp = roomStatics.selectItemWhenPickedUp;
    static inline bool& newKeypadPasscode = roomStatics.newKeypadPasscode;
    static inline bool& highlightsEnabled = roomStatics.highlightsEnabled;
    static inline bool& selectButtonsEnabled = roomStatics.selectButtonsEnabled;
    static inline bool& isLowEndDevice = roomStatics.isLowEndDevice;
    static inline engine::Event<>& zzOpenEvent = roomStatics.zzOpenEvent;
    static inline engine::Event<>& zzClosedEvent = roomStatics.zzClosedEvent;
};

} // namespace game
