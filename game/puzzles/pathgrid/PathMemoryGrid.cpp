/*
 * Builds a path pick by pick: Pressed() remembers a field, Released() confirms it, and
 * CheckFiledForID() appends its number and decides what follows. `currentRowID_` and
 * `currentList_` advance together and are cleared together in ResetAllParts(). The fields'
 * colliders enforce the row order, as a row takes hits only once it has been turned blue.
 */
#include "game/puzzles/pathgrid/PathMemoryGrid.h"

#include "engine/core/GameObject.h"
#include "game/puzzles/designs/PuzzleSupport.h"

#include <algorithm>

namespace game {

namespace {
// Two names keep the blocks apart: after a wrong fifth pick, Released() lifts the press block
// while the reset block remains.
constexpr const char* kPressBlock = "press";
constexpr const char* kResetBlock = "ResetAllParts";
} // namespace

void PathMemoryGrid::start() { ResetAllParts(); }

void PathMemoryGrid::ResetAllParts() {
    currentRowID_ = 0;
    currentList_.clear();
    // All fields are hidden before row 0 is lit; the other way round would hide row 0 again and
    // leave nothing to press.
    eachField([](PathGridField& f) { f.DisableOthers(); });
    EnableOrangeFieldsForRow(0);
    UnblockAnimation(kResetBlock);
}

void PathMemoryGrid::EnableOrangeFieldsForRow(int row) {
    eachField([row](PathGridField& f) {
        if (f.rowID == row) f.EnableBluePart();
    });
}

void PathMemoryGrid::EnableGreenFieldsForRow(int row, int fieldId, bool hideOthers) {
    eachField([&](PathGridField& f) {
        if (f.rowID != row) return;
        if (f.fieldID == fieldId) f.EnableGreenPart();
        else if (hideOthers) f.DisableOthers();
    });
}

void PathMemoryGrid::Pressed(engine::Vec2 screenPos, engine::RaycastHit2D hit) {
    MiniGameInputController::Pressed(screenPos, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    PathGridField* field = o ? o->getComponent<PathGridField>() : nullptr;
    if (!field) return;
    tempBlock_ = field;
    BlockAnimation(kPressBlock);
}

void PathMemoryGrid::Released(engine::Vec2 screenPos, bool isClick, engine::RaycastHit2D hit) {
    MiniGameInputController::Released(screenPos, isClick, hit);
    if (solved()) return;
    engine::GameObject* o = hit.gameObject();
    PathGridField* field = o ? o->getComponent<PathGridField>() : nullptr;
    if (field && field == tempBlock_.get()) CheckFiledForID(*field);
    // Also reached when the finger left the field or the pick was just judged, so the block from
    // Pressed() does not linger.
    UnblockAnimation(kPressBlock);
}

void PathMemoryGrid::CheckFiledForID(PathGridField& field) {
    currentList_.push_back(field.fieldID);
    // Rows 0 to 3 advance whatever was picked; a wrong choice is not revealed until row 4
    // completes the list.
    if (currentRowID_ != kRows - 1) {
        EnableGreenFieldsForRow(field.rowID, field.fieldID, true);
        ++currentRowID_;
        EnableOrangeFieldsForRow(currentRowID_);
        puzzle::fire("field_pressed");
        return;
    }
    if (isListCorrect()) {
        // The neighbours are not hidden here; the loop after Finish() removes their blue pictures.
        EnableGreenFieldsForRow(field.rowID, field.fieldID, false);
        Finish();
        eachField([](PathGridField& f) { f.DisableBluePart(); });
        puzzle::fire("field_pressed");
        return;
    }
    BlockAnimation(kResetBlock);
    // Red also turns the colliders off, so no field can be hit until the delayed reset. That reset
    // clears the list and lifts the block set above.
    eachField([](PathGridField& f) { f.EnableRedPart(); });
    invoke("ResetAllParts", kRedSeconds);
    puzzle::fire("field_pressed_wrong");
}

void PathMemoryGrid::MiniGameSkipped() {
    MiniGameInputController::MiniGameSkipped();
    Finish();
}

std::string PathMemoryGrid::Unsolvable() const {
    // Checked first because the row loop below indexes `finalList` up to kRows - 1.
    if (static_cast<int>(finalList.size()) != kRows)
        return "its path has " + std::to_string(finalList.size()) + " entries, not " + std::to_string(kRows);
    for (const auto& h : allBlocks) {
        const PathGridField* f = h.get();
        if (!f) return "a field is missing";
        if (!f->wellFormed()) return f->gameObject()->name() + " lacks its three pictures or its collider";
    }
    for (int row = 0; row < kRows; ++row) {
        const int wanted = finalList[static_cast<size_t>(row)];
        // The number must occur in its own row: if `finalList` starts with 2 and row 0 has no
        // field 2, the answer is "row 0 has no field 2", even if another row has one.
        const bool there = std::any_of(allBlocks.begin(), allBlocks.end(), [&](const auto& h) {
            return h.get() && h->rowID == row && h->fieldID == wanted;
        });
        if (!there) return "row " + std::to_string(row) + " has no field " + std::to_string(wanted);
    }
    return {};
}

} // namespace game
