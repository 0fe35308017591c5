#pragma once
// Numbered chips sent along a track of fields. A press on a chip off the
// track sends it: placed at `startPos`, it slides to `endPos` in 0.2 s, then
// hops field by field (each field's own arc) to the last free field before
// the first occupied one, where it stays; a full track sends nothing (a log
// line). A press on the object named "ButtonReset" sends every chip back to
// its `startPosition` and shows `resetBtn` until the release. Presses are
// refused while a chip travels; every other press fires "pieceRelease".
// Solved, at the end of a travel, when field i holds the chip numbered i
// for every field. A skip shows `skipObj` over `normalObj` and finishes
// 0.5 s later. A close-up shut during a travel sets the chip on its field.
// Numbers that do not give each field its chip are reported at wake.

#include "game/puzzles/roomN/ChipField.h"
#include "game/puzzles/designs/LateClosingController.h"
#include "game/puzzles/roomN/RedChip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace game {

class RedChipsMinigame : public LateClosingController {
public:
    static constexpr float kSlideSeconds = 0.2f;

    RedChipsMinigame() { actualMiniGameID = "RedChipsMinigame"; }

    std::vector<engine::Handle<RedChip>> allChips;
    std::vector<engine::Handle<ChipField>> allFields; // from the entry end to the far end
    engine::Handle<engine::GameObject> normalObj;
    engine::Handle<engine::GameObject> skipObj;
    engine::Handle<engine::GameObject> startPos;
    engine::Handle<engine::GameObject> endPos;
    engine::Handle<engine::GameObject> resetBtn;

    void OnControllerDisabled() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;

    bool isAnyChipMoving() const;
    void MoveChipToNextField(RedChip& chip);
    void ResetGame();
    void CheckGameFinished();
    std::string Unsolvable() const override;

private:
    RedChip* chipOf(engine::GameObject* o) const;
    static void Link(RedChip& chip, ChipField& field);
    engine::Routine MoveChipThroughPath(engine::Handle<RedChip> chip, std::vector<engine::Handle<ChipField>> path);
    engine::Routine Hop(engine::Handle<RedChip> chip, engine::Vec3 to, ChipArc arc);

    engine::Handle<RedChip> travelling_;
    engine::Handle<ChipField> travelTarget_;
};

} // namespace game
