#pragma once
// The inventory bar: a vertical scroll list of the current level's bar items
// at the side of the gameplay screen. It marks the selected item with a
// fading frame, keeps a divider between neighbouring shown items, scrolls by
// arrows (shown only while it holds more items than fit) and by itself to
// bring an item into view (scroll bar value 1 is the top), lets the keyboard
// step through the items, tells a collected object where its slot is, counts
// uses down on good drops, and dims the room behind open zoom zones. Its content's children are the bar items (shown
// ones first) and the dividers.

#include "game/room/RoomStatics.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"

#include <string>
#include <vector>

namespace game {

class ImageFade;
class InventoryObjectCollection;
class InteractableObject;

class AssetBar : public engine::Behaviour {
public:
    static inline engine::Handle<AssetBar>& instance = roomStatics.assetBar;

    // --- editor data -----------------------------------------------------------
    engine::Handle<engine::GameObject> assetDivider; // template; copies carry "divider_c_"
    engine::Handle<engine::GameObject> ContentObj;
    engine::Handle<engine::GameObject> assetbarSlotBackground; // template
    engine::Handle<ImageFade> select;    // the selection frame
    engine::Handle<ImageFade> fadePanel; // the black panel behind zoom zones
    engine::Handle<engine::GameObject> closeZoomZone;
    engine::Handle<engine::Button> assetbarBtnUp;
    engine::Handle<engine::Button> assetbarBtnDown;
    engine::Handle<engine::GameObject> oldXPos;
    engine::Handle<engine::GameObject> bannerXPos;
    engine::Handle<engine::GameObject> landscapeX;
    int numberOfAssetsSeen = 3;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::Scrollbar> scrollBar;
    engine::Handle<engine::GameObject> topPosition;
    engine::Handle<engine::GameObject> bottomPosition;
    engine::Color craftingColor{1.0f, 0.6f, 0.1f, 1.0f};
    engine::Color infoColor{0.2f, 0.6f, 1.0f, 1.0f};
    engine::Handle<engine::CanvasGroup> autoCompleteButton;

    // --- state -------------------------------------------------------------------
    engine::Handle<engine::GameObject> selected; // the selected bar item, or none
    std::vector<engine::Handle<InventoryObjectCollection>> listOfAssets;
    std::vector<engine::Handle<InventoryObjectCollection>> currentAssetsCollection;

    AssetBar() { instance = this; }
    void awake() override;
    void start() override;
    void onDestroy() override;

    // --- showing and set-up ------------------------------------------------------
    void ShowAssetBar();
    void HideAssetBar();
    void Setup();
    void GetAssetsInAssetbarOnStart();
    void FixDividers();
    void RemoveDividers();
    int getNumberOfActiveAssets() const;
    void AddSlotBackground(InventoryObjectCollection* entry);

    // --- selection ---------------------------------------------------------------------
    void SelectAsset(InventoryObjectCollection* entry);
    void Select(engine::GameObject* obj, bool deselectIfSelected);
    void DragStarted(InventoryObjectCollection* entry);
    // Ends the selection: fadeIn fades the frame out (else at once); an
    // automatic call first tells the rule engine.
    void Deselect(bool fadeIn, bool isAutoCall);
    bool isDeselected() const;

    // --- adding, activating, removing ------------------------------------------------
    void MoveToAssetbar(InteractableObject* object);
    void ActivateAssetInAssetBar(engine::GameObject* obj, bool craftingObj);
    void AddAsset(engine::GameObject* obj);
    void RemoveAsset(engine::GameObject* obj);
    void DroppedOn(InteractableObject* dropped, InteractableObject* target);
    InventoryObjectCollection* GetAssetInAssetbar(const std::string& interactableName) const;
    InventoryObjectCollection* GetAssetInAssetbar(engine::GameObject* object) const;
    int getLastPositionInAssetbar() const;

    // --- positions and scrolling ---------------------------------------------------------
    engine::Vec3 GetPos(engine::GameObject* object) const;
    engine::Vec3 returnPos(engine::GameObject* assetbarObj, bool isHint);
    int GetAssetbarPositionID(engine::GameObject* object) const;
    void MoveUpToView(engine::GameObject* obj);
    void MoveDownToView(engine::GameObject* obj);
    void MoveScrollBarToAsset(InventoryObjectCollection* entry);
    void ArrowUp();
    void ArrowDown();
    void InventoryObjectPulled();
    void InventoryObjectReleased();
    engine::Vec3 GetTopAssetbarPos() const;
    void AssetbarMovedDisableName();
    float ScrollValue() const; // 1: the top of the list
    void SetScrollValue(float value);

    // --- keyboard and gamepad ------------------------------------------------------------
    void SelectAssetFromKeyboard(bool down);
    bool canClickOnAsset();
    int SelectedIndex() const { return selectedIndex_; }

    // --- zoom zones and the auto-finish button ----------------------------------------
    void FadeBlackPanel(bool fade);
    bool isPaperClueCollected() const;
    void SetAutoFinishButtonState(bool b);
    void AutoFinishButtonClicked();

    // The world position of a UI or room object (a UI object's pivot).
    static engine::Vec3 WorldPositionOf(const engine::GameObject* object);

private:
    // The entry on obj, or else the bar entry named like obj's interactable.
    InventoryObjectCollection* EntryFor(engine::GameObject* obj) const;
    void ActivateAssetAsLast(InventoryObjectCollection* entry);
    void ScrollToLater(InventoryObjectCollection* entry);
    void SetVerticalScrolling(bool on);
    // The arrows show only while the bar holds more items than it shows.
    void ShowArrows(bool show);
    void RefreshLayout();
    bool IsBelowView(const engine::GameObject* obj) const;
    bool IsAboveView(const engine::GameObject* obj) const;
    void Subscribe();
    void Unsubscribe();
    void MoveCloseButtonTo(const engine::GameObject* place, bool xOnly);

    engine::Routine FadeBar(bool show);
    engine::Routine ViewMove(engine::Handle<engine::GameObject> obj, bool up);
    engine::Routine ScrollAfterDelay(engine::Handle<InventoryObjectCollection> entry);
    engine::Routine ArrowMove(float from, float to);

    engine::Handle<InventoryObjectCollection> assetInAssetBar_;
    engine::RoutineHandle moveUp_;
    engine::RoutineHandle moveDown_;
    engine::RoutineHandle arrowMove_;
    engine::RoutineHandle barFade_;
    float assetbarSpeed_ = 0.4f;
    int selectedIndex_ = -1;
    bool subscribed_ = false;
};

} // namespace game
