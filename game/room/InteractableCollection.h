#pragma once
// Names a room object for task conditions, hints and reactions, and lists
// the object's interactable components in component order (filled by
// GetInteractables; the input hub dispatches in that order). In a two-scene
// room a handle with a 2D collider or a keypad registers with the scene
// controller whenever it is enabled; such a handle is a hint target and
// asks for its highlight while enabled.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/util/EnumNames.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class InteractableObject;

class InteractableCollection : public engine::Behaviour {
public:
    enum class SceneID { None = 0, Scene_1 = 1, Scene_2 = 2, Both = 3 };

    std::string interactableName;
    SceneID sceneID = SceneID::None;
    bool infoZZ = false;
    std::vector<engine::Handle<InteractableObject>> interactables;

    void onEnable() override;
    void onDisable() override;
    void start() override;
    bool IsHintTarget() const;
    void GetInteractables();
    // Its zoom zone's trigger went inactive (false) or active again (true):
    // the highlight goes or comes back.
    void HandleZZActiveStateChanged(bool isActive);
    void ChangeInteractableNameTo(std::string newInteractableName) { interactableName = std::move(newInteractableName); }
    // The active interactables, in order (the ones the input hub may reach).
    std::vector<InteractableObject*> ActiveInteractables() const;

private:
    void ShowHighlight();
};

} // namespace game

DESKBOUND_ENUM_NAMES(game::InteractableCollection::SceneID, None, Scene_1, Scene_2, Both);
