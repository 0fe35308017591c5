// Must not compile: the driver's client cannot see the game beyond the protocol.
#include "driver/CorvaneTestClient.h"
#include "game/level/LevelManager.h"
