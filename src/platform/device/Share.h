#pragma once
// Hands a text to the platform's share mechanism.
#include <string>
#include <vector>

namespace tsim {

class Toast;

class Share {
public:
    virtual ~Share() = default;
    virtual void text(const std::string& s) = 0;
};

// Without a share sheet (desktop, headless) the player still sees what would have been shared.
class ToastShare : public Share {
public:
    explicit ToastShare(Toast& toast) : toast_(toast) {}
    void text(const std::string& s) override;

private:
    Toast& toast_;
};

// Remembers every shared text.
class RecordingShare : public Share {
public:
    std::vector<std::string> shared;
    void text(const std::string& s) override { shared.push_back(s); }
};

}  // namespace tsim
