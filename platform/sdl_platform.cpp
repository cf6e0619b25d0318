// SDL2 back end (being written).
#include "platform/platform.h"
