#pragma once
// Short on-screen messages, shown one after another for a fixed time. The UI draws current();
// the device frame hook advances the queue in unscaled time, so a paused game still clears it.
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tsim {

class Toast {
public:
    static constexpr double kShortSeconds = 2.0;
    static constexpr double kLongSeconds = 3.5;
    // Waiting messages beyond this are dropped (oldest waiting first), so a message shown every
    // frame cannot build an endless queue.
    static constexpr size_t kMaxWaiting = 4;
    static constexpr size_t kMaxHistory = 64;

    struct Message {
        std::string text;
        double seconds = kShortSeconds;
        double remaining = kShortSeconds;
    };

    void show(const std::string& text, double seconds = kShortSeconds);
    void advance(double unscaledSeconds);

    // The message on screen now, if any.
    const Message* current() const { return queue_.empty() ? nullptr : &queue_.front(); }
    size_t waiting() const { return queue_.empty() ? 0 : queue_.size() - 1; }
    // Every text passed to show(), most recent last (the last kMaxHistory).
    const std::vector<std::string>& history() const { return history_; }
    void clear();

private:
    std::deque<Message> queue_;
    std::vector<std::string> history_;
};

}  // namespace tsim
