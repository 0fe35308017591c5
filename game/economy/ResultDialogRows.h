#pragma once
// Small helpers of the result dialogs: a row shown or hidden, a label set
// to a number, and what a dialog does when it closes (the slot emptied,
// the pending purchases forgotten, the balances refreshed).

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiText.h"

namespace game::result_rows {

void show(const engine::Handle<engine::GameObject>& row, bool on);
void number(const engine::Handle<engine::UiText>& label, int value);
void closed();

} // namespace game::result_rows
