#pragma once
// Registers the letter entry's types.

namespace game {
void registerLetterTypes();
}
