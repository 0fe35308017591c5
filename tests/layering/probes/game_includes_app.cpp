// Must not compile: game code cannot see the executables' headers.
#include "game/level/LevelManager.h"
#include "app/common/GameApp.h"
