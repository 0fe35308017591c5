// Must compile: the driver sees its own headers, the protocol's and the engine's.
#include "driver/CorvaneTestClient.h"
#include "game/testing/protocol/Command.h"
