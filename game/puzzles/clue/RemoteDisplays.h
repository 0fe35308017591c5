#pragma once
// A clue device: a remote with a `cold` and a `heat` button. A press on a
// button shows its pressed picture; a release on the button pressed is its
// click: cold shows the two 17 texts (remote and unit) and hides the 24
// texts, heat the other way round, each firing `clickReaction`. Every
// release hides both pressed pictures. It never finishes.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/level/minigame/MiniGameInputController.h"

#include <string>

namespace game {

class RemoteDisplays : public MiniGameInputController {
public:
    RemoteDisplays() { actualMiniGameID = "RemoteDisplays"; }

    engine::Handle<engine::GameObject> textDaljinski17;
    engine::Handle<engine::GameObject> textDaljinski24;
    engine::Handle<engine::GameObject> textKlima17;
    engine::Handle<engine::GameObject> textKlima24;
    engine::Handle<engine::GameObject> cold;
    engine::Handle<engine::GameObject> heat;
    engine::Handle<engine::GameObject> coldPressedState;
    engine::Handle<engine::GameObject> heatPressedState;
    std::string clickReaction = "piecePress";

    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void ColdClick();
    void HeatClick();

private:
    void ShowTexts(bool seventeen);

    engine::Handle<engine::GameObject> tempButton_;
};

} // namespace game
