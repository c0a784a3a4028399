// check-layers must flag this: the same header, spelled as a path from here.
#include "../frontend/GeneralFunctions.h"
