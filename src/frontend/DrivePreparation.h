#pragma once
// The home scene's way into a drive. A drive's fuel is paid in the inventory, so every button of
// the menus that would start a level leads there instead of loading the level: a drive that
// starts with nothing paid would still pay out on completion.
#include <string>

namespace tsim {

namespace DrivePreparation {

// Whether this scene holds the menus and the inventory that pays for a drive.
bool here();
// The level map, to choose a level: in place of the home screen.
void chooseLevel();
// The route screen of the chosen level (GameManager::levelNo), whose next button opens the
// inventory: in place of whichever of the home, map or shop screens is shown.
void prepareLevel();

}  // namespace DrivePreparation

}  // namespace tsim
