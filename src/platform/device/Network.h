#pragma once
// Whether the device can reach the internet right now.
namespace tsim {

class Network {
public:
    virtual ~Network() = default;
    virtual bool reachable() const = 0;
};

// A network whose reachability a test sets.
class ManualNetwork : public Network {
public:
    explicit ManualNetwork(bool reachable = true) : reachable_(reachable) {}
    bool reachable() const override { return reachable_; }
    void setReachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

}  // namespace tsim
