// Fixture of the layering test: a climb relative to this file; a lower include beside it.
#include "../zarlo/objects/ZrlObject.h"
#include "sdl/SdlInit.h"
