#pragma once
// The level's driving views and the drive's own sounds. They are set in the scene on the menu
// behaviour, which lies above the drive; the menu hands them over here when it starts, and the
// drive, the tunnels and the camera button all switch views through this one place.
#include <cstddef>
#include <vector>

#include "platform/core/Object.h"

namespace tsim {

class AudioSource;
class Camera;
class Component;

class DriveViews {
public:
    DriveViews() = delete;

    static constexpr int kTunnelView = 2;

    // What the scene sets, read where it lies for as long as `owner` lives.
    struct Fittings {
        const std::vector<Ref<Camera>>* views = nullptr;  // 0 is the default view
        const Ref<AudioSource>* horn = nullptr;
        const Ref<AudioSource>* blast = nullptr;         // the crash
        const int* playerView = nullptr;                 // the view the tunnel exit returns to
    };
    static void hand(Component& owner, Fittings fittings);
    // Nothing handed over (a fresh process).
    static void forget();

    // One of the views; a missing holder, list entry or camera is a scene error reported
    // against `caller`.
    static Camera& view(const Component& caller, std::size_t index);
    // Only that view enabled.
    static void show(const Component& caller, int index);
    // Inside a tunnel the tunnel view shows and the camera button is locked; at the exit the
    // player's own view comes back. Without fittings the view simply stays.
    static void enterTunnel();
    static void leaveTunnel();

    // The sounds, or null when nothing or nobody was handed over.
    static AudioSource* horn();
    static AudioSource* blast();
};

}  // namespace tsim
