#pragma once
// The one manager of a room's zoom zones (close-ups). Zone objects are the
// direct children of `contentObj` that carry a ZoomZoneClickObject (a child
// without an InteractableCollection is a grouping object, a loaded content
// package's root, whose own children count instead); each zone's first child
// is its content. A trigger asks to open a zone by id; the controller keeps
// the stack of open zones (last on top) and, for the top at depth i, gives
// its content's renderers the sorting layer "ZoomZone<i>" and the depth's
// shared material, whose alpha fades in and out. It puts the top content in
// front (own z - offset) and the others behind (+ offset), tags the top's
// subtree "colliderTag" and the rest "Untagged", makes the top's mini-game
// current, freezes the room camera and enables its own box collider (the
// blocker, pressed like the room background) while any zone is open. It
// closes zones one at a time or in a chain, replaces bar items when a
// crafting zone combines them, and walks the tree of zone links to lead the
// hint hand through nested zones. Main thread only.

#include "game/room/RoomStatics.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "game/room/camera/Background.h"
#include "game/room/zoom/ZoomZoneLinking.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class InventoryObjectCollection;
class MinigameObject;
class ZoomZoneClickObject;

// What the last hint-navigation step decided.
enum class ZoneHintStep { None, Reached, PointAtCloseButton, PointAtZone, RetryLater, OffPath };

class ZoomZoneController : public Background {
public:
    static inline engine::Handle<ZoomZoneController>& instance = roomStatics.zoomZoneController;
    static constexpr const char* TopTag = "colliderTag";
    static constexpr const char* OtherTag = "Untagged";
    static constexpr const char* LayerPrefix = "ZoomZone";

    engine::AnimationCurve zoomZoneCurve; // slow in, slow out from 0 to 1 when left empty
    engine::Handle<ZoomZoneClickObject> Diary;
    std::vector<ZoomZoneLinking> zoomZonesLinks;
    std::vector<engine::Handle<ZoomZoneClickObject>> zoomZones; // bottom first
    int depthCount = 4; // stack depths that get a sorting layer and a material
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::shared_ptr<engine::Material> defaultMaterial;
    engine::Handle<engine::GameObject> zoomZoneFrame;
    engine::Handle<engine::GameObject> contentObj;
    float zoomZoneOpenCloseSpeed = 0.2f;
    float zoomZoneScaleMultiplier = 0.08f;
    bool useCustomPositionForCloseButton = false;
    engine::Event<> zoomZoneAnimationFinished;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void Setup();

    // Open and close.
    void FindZoomZoneAndOpen(const std::string& id, engine::Vec3 position, bool closeOthers, float xOffset);
    void Add(ZoomZoneClickObject* zone, bool skipDepthFix);
    void Remove(ZoomZoneClickObject* zone);
    void CloseLastZoomZone(bool isActiveZoomZone);
    void CloseButtonZoomZoneClicked();
    void CloseAllZoomZones(ZoomZoneClickObject* openAfterwards, bool isActiveZoomZone, bool closeAllDefault);
    void BlockClosingZoomZone(bool block) { blockClosingZoomZone = block; }
    void DisableCloseZoomZoneForDuration(float seconds);
    bool IsClosingBlocked() const { return blockClosingZoomZone; }
    void SetMoving(bool value) { moving = value; }
    bool isMoving() const { return moving; }
    void StopFade();

    // Queries.
    bool isSomethingOpened() const;
    bool isZoomZoneOpened(const ZoomZoneClickObject* zone) const;
    std::string GetOpenedZoomZoneId() const;
    std::string GetOpenedZoomZoneCraftingId() const;
    float GetOpenedZoomZoneCraftsIntoDelay() const;
    bool isCraftingZoneOpened() const;
    bool isLastZoomZoneCraftingObj() const { return isCraftingZoneOpened(); }
    engine::GameObject* GetZoomZone(const std::string& id) const;
    ZoomZoneClickObject* GetZoomZoneFromInteractableName(const std::string& id) const;
    ZoomZoneClickObject* GetLastZoomZoneClickObject() const;
    bool CheckIfCraftingAsset(const std::string& interactableName) const;
    bool isFourThree() const { return fourThree; }
    // While a zone is open only objects tagged TopTag take drops.
    static bool CountsAsTarget(const engine::GameObject* target);
    std::string GetParentName(const std::string& id) const;
    ZoomZoneClickObject* Top() const;
    MinigameObject* CurrentZoneMinigame() const;
    // The shared material of a stack depth (null past the last).
    engine::Material* MaterialOf(size_t depth) const;

    // Crafting.
    void AssetCrafted(InventoryObjectCollection* crafted);
    void ForceCraft(const std::string& craftingId, engine::GameObject* oldItem);

    // Hint navigation toward a zone.
    void GoToZoomZone(const std::string& id);
    void CheckCurrentZoomZone();
    const std::vector<std::string>& HintPath() const { return pathIds_; }
    ZoneHintStep LastHintStep() const { return hintStep_; }
    // The zone the last step pointed at (PointAtZone).
    const std::string& LastHintTarget() const { return hintTarget_; }

    // A press on the blocker is a press on the room background.
    void MouseDown(engine::Vec3 mousePosition) override { Background::MouseDown(mousePosition); }

private:
    void BuildTree();
    void Walk(engine::GameObject* parent, std::vector<ZoomZoneLinking>& into, int depth);
    std::vector<engine::GameObject*> ZoneObjects() const;
    void RenewTags();
    void UpdateBlocker();
    void ApplyDepthLook(ZoomZoneClickObject* top);
    void DepthFix(bool opening);
    void MinigameCheck();
    void EnsureSortingLayers() const;
    engine::Routine FadeIn(size_t depth);
    engine::Routine FadeOut(size_t depth);
    void CloseChainCheck();
    void OpenRemembered();
    void AfterFade();
    void Later(float seconds, std::function<void()> then, const std::string& name = {});
    void Craft(engine::GameObject* oldItem, const std::string& craftingId);
    bool FindPath(const ZoomZoneLinking& link, const std::string& id, std::vector<ZoomZoneClickObject*>& path) const;
    void PointHandAtCloseButton() const;

    bool goToZoomZoneHint = false;
    bool closeAll = false;
    float offset = 4;
    bool moving = false;
    bool fourThree = false;
    engine::Handle<MinigameObject> minigameObject;
    engine::RoutineHandle fade_;
    engine::Handle<engine::BoxCollider2D> blocker;
    std::vector<engine::Handle<ZoomZoneClickObject>> zoomZoneDestinationList;
    engine::Handle<ZoomZoneClickObject> openAfter;
    bool blockClosingZoomZone = false;
    engine::RoutineHandle unblock_;
    std::vector<std::string> pathIds_;
    ZoneHintStep hintStep_ = ZoneHintStep::None;
    std::string hintTarget_;
    bool craftedHooked_ = false;
};

} // namespace game
