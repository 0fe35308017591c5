#pragma once
// Registers the test server's component with the fields data may set.
// Calling it again is harmless.

namespace game {

void registerTestServerTypes();

} // namespace game
