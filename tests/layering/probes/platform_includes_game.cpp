// Must not compile: platform code cannot see the game's headers.
#include "engine/core/GameObject.h"
#include "game/level/LevelManager.h"
