#pragma once
// A request to end the application. The app's loop polls it after each frame and then runs the
// quit sequence (the quit event, the last store commit), so quitting never skips saving.
namespace tsim {

class Quit {
public:
    void request() {
        requested_ = true;
        ++requests_;
    }
    bool requested() const { return requested_; }
    int requestCount() const { return requests_; }
    void clear() { requested_ = false; }

private:
    bool requested_ = false;
    int requests_ = 0;
};

}  // namespace tsim
