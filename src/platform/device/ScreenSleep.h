#pragma once
// The screen's sleep time-out as the game last set it. The window backend applies what its
// platform allows (a wake lock on the web); headless runs only keep the value.
namespace tsim {

class ScreenSleep {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    // kNeverSleep, kSystemSetting, or a time-out in seconds.
    void setTimeout(int value) {
        timeout_ = value;
        ++changes_;
    }
    int timeout() const { return timeout_; }
    bool neverSleeps() const { return timeout_ == kNeverSleep; }
    int changeCount() const { return changes_; }

private:
    int timeout_ = kSystemSetting;
    int changes_ = 0;
};

}  // namespace tsim
