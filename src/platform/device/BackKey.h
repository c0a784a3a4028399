#pragma once
// The device back key (Esc on a desktop). The window or a test presses it at any time; each frame
// takes one waiting press, and behaviours ask during that frame whether the key went down.
namespace tsim {

class BackKey {
public:
    void press() { ++waiting_; }
    // Called once at the start of each frame's input phase.
    void beginFrame() {
        down_ = waiting_ > 0;
        if (down_) --waiting_;
    }
    // True during the frame that took a press.
    bool wasPressedThisFrame() const { return down_; }
    int waiting() const { return waiting_; }
    void clear() {
        waiting_ = 0;
        down_ = false;
    }

private:
    int waiting_ = 0;
    bool down_ = false;
};

}  // namespace tsim
