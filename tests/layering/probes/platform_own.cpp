// Must compile: platform code sees the engine's headers.
#include "engine/core/GameObject.h"
