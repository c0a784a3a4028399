#pragma once
// Opens an address in the store or the browser. Only the addresses on the allow-list (the
// application's own pages, from the settings) are ever handed to the platform; anything else is
// refused and logged, so no text from content or the store can launch a program.
#include <string>
#include <vector>

namespace tsim {

class Links {
public:
    virtual ~Links() = default;

    void setAllowList(std::vector<std::string> addresses) { allowed_ = std::move(addresses); }
    const std::vector<std::string>& allowList() const { return allowed_; }
    bool allowed(const std::string& url) const;

    // True when the address was allowed and handed to the platform. The game ignores the result:
    // a failure of the platform leaves the game unchanged.
    bool open(const std::string& url);

protected:
    virtual bool launch(const std::string& url) = 0;
    virtual void refusedToOpen(const std::string& /*url*/) {}

private:
    std::vector<std::string> allowed_;
};

// Remembers what was opened and what was refused.
class RecordingLinks : public Links {
public:
    std::vector<std::string> opened;
    std::vector<std::string> refused;

protected:
    bool launch(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    void refusedToOpen(const std::string& url) override { refused.push_back(url); }
};

}  // namespace tsim
