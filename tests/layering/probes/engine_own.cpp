// Must compile: engine code sees the engine's headers.
#include "engine/core/GameObject.h"
