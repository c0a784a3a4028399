// check-layers must flag this: the same header, spelled in angle brackets.
#include <frontend/GeneralFunctions.h>
