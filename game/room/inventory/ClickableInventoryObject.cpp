#include "game/room/inventory/ClickableInventoryObject.h"
