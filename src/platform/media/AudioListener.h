#pragma once
// The ears of the game: one volume over every sound (the menus set it to 0 while paused) and
// a pause that holds every sound where it is. Both belong to the current engine.
namespace tsim {

class AudioListener {
public:
    static float volume();
    static void setVolume(float volume);  // limited to 0..1
    static bool paused();
    static void setPaused(bool paused);
};

}  // namespace tsim
