#pragma once
// The menu behaviour ("GeneralFunctions" on "AllScripts") settles a drive and holds the level's
// driving views and some of its sounds. The menus lie above the drive in the layer order, so
// the drive reaches them as content does: by the object's name and the type's registered
// method and field names.
#include <cstddef>

namespace tsim {

class AudioSource;
class Camera;
class Component;

namespace driveMenu {

inline constexpr char kObject[] = "AllScripts";
inline constexpr char kType[] = "GeneralFunctions";

// The menu behaviour of the loaded level, or null.
Component* find();
// Calls one of its methods without an argument ("levelCompleted", "gameOver"); without a menu
// that is a scene error reported against `caller`.
void call(const Component& caller, const char* method);
// The same, skipped when there is no menu ("Camera_Tunnel_Enter").
void callIfPresent(const char* method);
// One of its sounds ("hornSound", "trainBlastSound"), or null when there is no menu or no sound.
AudioSource* sound(const char* field);
// An entry of its driving views ("variousTrainCamera"); a missing menu, list entry or camera is
// a scene error reported against `caller`.
Camera& drivingView(const Component& caller, std::size_t index);

}  // namespace driveMenu
}  // namespace tsim
