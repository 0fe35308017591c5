// The loopback server of the engine's network tests, built into this area too.
#include "engine/net/LoopbackHttpServer.cpp"
