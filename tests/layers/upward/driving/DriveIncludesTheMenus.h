#pragma once
// check-layers must flag this: the drive includes the menus above it.
#include "frontend/GeneralFunctions.h"
