#pragma once
// One look of a level button: its number label, the transform whose mask
// clips the picture, and the animator whose "Selected" marks the selection.

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
class UiText;
} // namespace engine

namespace game {

class LevelButtonHolder : public engine::Behaviour {
public:
    engine::Handle<engine::UiText> levelButtonNameText;
    engine::Handle<engine::GameObject> maskTransform;
    engine::Handle<engine::Animator> selectAnim;

    void SetText(const std::string& text);
    void MoveLevelButton(); // 320 units down along its up direction
    void Select();
    void Deselect();
    void start() override;

private:
    void setSelected(bool on);
};

} // namespace game
