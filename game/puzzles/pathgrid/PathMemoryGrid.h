#pragma once
// Path memory grid: five rows of fields; the player picks one field per row,
// row by row (the current row's fields show blue and are the only ones that
// take presses). A pick needs press and release on the same field; it shows
// green, hides the rest of its row and lights the next row. At the fifth
// pick the path of `fieldID`s is compared with `finalList`: equal finishes
// the puzzle with the picks green and every blue hidden; otherwise the whole
// grid shows red for 0.5 s (back button blocked) and starts again at row 0.
// The back button also waits while a finger rests on a field. Reactions:
// "field_pressed" at each pick of rows 0 to 3 and at a right fifth pick,
// "field_pressed_wrong" at a wrong one. A skip finishes with the grid as it
// is. Data without five path entries, or with a row that lacks the field
// its path entry names, is reported at wake.

#include "game/puzzles/designs/OnceFinishedController.h"
#include "game/puzzles/pathgrid/PathGridField.h"

#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace game {

class PathMemoryGrid : public OnceFinishedController {
public:
    static constexpr int kRows = 5;
    static constexpr float kRedSeconds = 0.5f;

    PathMemoryGrid() { actualMiniGameID = "PathMemoryGrid"; }

    std::vector<engine::Handle<PathGridField>> allBlocks;
    std::vector<int> finalList;

    void start() override;
    void Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) override;
    void Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) override;
    void MiniGameSkipped() override;
    void ResetAllParts();
    void EnableOrangeFieldsForRow(int row);
    void EnableGreenFieldsForRow(int row, int fieldId, bool hideOthers);
    void CheckFiledForID(PathGridField& field);
    bool isListCorrect() const { return currentList_ == finalList; }
    std::string Unsolvable() const override;

    int currentRowID() const { return currentRowID_; }
    const std::vector<int>& currentList() const { return currentList_; }

private:
    template <class F> void eachField(F&& f) const {
        for (const auto& h : allBlocks)
            if (PathGridField* field = h.get()) f(*field);
    }

    engine::Handle<PathGridField> tempBlock_;
    int currentRowID_ = 0;
    std::vector<int> currentList_;
};

} // namespace game
