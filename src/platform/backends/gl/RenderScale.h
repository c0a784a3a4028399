#pragma once
// How finely the 3D scene is drawn (the UI always gets every pixel, unsmoothed), as phone games
// offer: the share of the window's size it is drawn at and whether its edges are smoothed by
// multisampling. Either the player's fixed share, smoothed, or chosen from the measured frame
// time — starting at full size and smoothed, then whenever more than one frame in ten of the
// last half second ran slow going down one rung of the ladder: smoothing goes first (the
// dearest thing on a weak GPU and the least missed), then the share steps down to the floor.
// A step that did not make the frames faster (a GPU that pays for the stretch what it saves in
// pixels) is taken back and the choice stays there; otherwise it never climbs back during a
// run (a picture that keeps getting finer and coarser flickers).
#include <vector>

namespace tsim::gl {

class RenderScale {
public:
    struct Rung {
        float scale;  // share of the window's size
        int samples;  // multisampling of the scene: 0 none
    };
    // The samples a smoothed scene asks for; a GPU with fewer gives what it has.
    static constexpr int kSmoothSamples = 4;
    // The first share below full size on the ladder.
    static constexpr float kFirstSmallerShare = 0.85f;
    // The rungs the automatic choice steps down, from the finest to the floor.
    static constexpr Rung kLadder[] = {{1.0f, kSmoothSamples}, {1.0f, 0}, {kFirstSmallerShare, 0}, {0.7f, 0}, {0.6f, 0}, {0.5f, 0}};
    static constexpr float kFloor = 0.5f;
    // A frame slower than this is slow: 60 frames a second with a little room, so a window
    // waiting for the display's 60 Hz never counts.
    static constexpr double kSlowFrameMs = 1000.0 / 60.0 * 1.15;
    // A window is slow when its frame at this rank (from the fastest) is: more than one frame in
    // ten slow is a stutter the player sees, while a hitch or two (a bake, a save, a missed
    // vsync) is not worth a coarser picture.
    static constexpr double kJudgedRank = 0.9;
    // Short, so a GPU that cannot afford smoothing shows few slow frames before it is dropped.
    static constexpr double kWindowSeconds = 0.5;

    // `chosen`: the player's share (kFloor..1), or 0 (or anything not a share) for automatic.
    explicit RenderScale(float chosen = 0);

    bool automatic() const { return automatic_; }
    float scale() const { return rung_.scale; }
    int samples() const { return rung_.samples; }

    // A frame that took this long has ended; true when the rung changed.
    bool frameEnded(double milliseconds);
    // Whether smoothing fits was measured at load, before play: if not, it is left out now.
    void judgedSmoothingAtLoad(bool fits);
    // A smoothed frame drawn at load (to the end, its shaders built) this fast leaves a quarter
    // of a 60 Hz frame for the game step and the spread between frames; slower, smoothing
    // would make the slow frames of play late.
    static constexpr double kSmoothedFrameMs = 1000.0 / 60.0 * 0.75;
    static bool smoothingFits(double smoothedMilliseconds) { return smoothedMilliseconds <= kSmoothedFrameMs; }
    // A plain frame drawn this fast leaves room for smoothing, which costs a GPU drawing pixel
    // by pixel at least as much again; slower, smoothing is not worth trying (and its shaders,
    // a long wait on such a GPU, are not built).
    static bool roomForSmoothing(double plainMilliseconds) { return plainMilliseconds <= kSmoothedFrameMs / 2; }
    // A plain frame at load slower than a smoothed one may have leaves too little room for
    // play's spread, so the frames may run slow and the share step down.
    static bool mayStepDown(double plainMilliseconds) { return !(plainMilliseconds <= kSmoothedFrameMs); }
    // A step down must make the window's judged frame at least this much faster to be kept.
    static constexpr double kKeptGain = 0.95;

    // The share a saved or given value stands for: kFloor..1, or 0 for automatic (0, negative,
    // not a number or above 1).
    static float chosenShare(float value);

private:
    bool automatic_;
    Rung rung_;
    int step_ = 0;
    bool settled_ = false;     // a step was taken back: no more changes
    double stepFromMs_ = 0;    // the judged frame that made the last step, until the window after it
    double windowMs_ = 0;
    std::vector<double> window_;
};

}  // namespace tsim::gl
