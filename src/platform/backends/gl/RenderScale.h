#pragma once
// How much of the window's size the 3D scene is drawn at (the UI always gets every pixel), as
// phone games offer: a fixed share the player chose, or chosen from the measured frame time —
// starting at full size and dropping a step whenever the last seconds ran slow, never below
// the floor, and never climbing back during a run (a scale that goes up and down flickers).
#include <vector>

namespace tsim::gl {

class RenderScale {
public:
    // The shares the automatic choice steps through, from full size down to the floor.
    static constexpr float kSteps[] = {1.0f, 0.85f, 0.7f, 0.6f, 0.5f};
    static constexpr float kFloor = 0.5f;
    // Frames slower than this on the median over a window count as slow: 60 frames a second
    // with a little room, so a window waiting for the display's 60 Hz never counts.
    static constexpr double kSlowFrameMs = 1000.0 / 60.0 * 1.15;
    static constexpr double kWindowSeconds = 1.0;

    // `chosen`: the player's share (kFloor..1), or 0 (or anything not a share) for automatic.
    explicit RenderScale(float chosen = 0);

    bool automatic() const { return automatic_; }
    float scale() const { return scale_; }

    // A frame that took this long has ended; true when the scale dropped a step.
    bool frameEnded(double milliseconds);

    // The share a saved or given value stands for: kFloor..1, or 0 for automatic (0, negative,
    // not a number or above 1).
    static float chosenShare(float value);

private:
    bool automatic_;
    float scale_;
    int step_ = 0;
    double windowMs_ = 0;
    std::vector<double> window_;
};

}  // namespace tsim::gl
