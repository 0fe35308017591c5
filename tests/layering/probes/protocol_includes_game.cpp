// Must not compile: the test protocol sees only its own folder of the game.
#include "game/testing/protocol/Command.h"
#include "game/level/LevelManager.h"
