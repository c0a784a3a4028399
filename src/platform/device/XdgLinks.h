#pragma once
// Opens addresses with the desktop's handler, `xdg-open`, started directly (no shell) with the
// address as its single argument. Without a display there is nothing to open a browser on, so the
// address is only logged.
#include <vector>

#include "platform/device/Links.h"

namespace tsim {

class XdgLinks : public Links {
public:
    ~XdgLinks() override;

    // Blocks until every handler started so far has ended (at shutdown, and in tests).
    void waitForHandlers();

protected:
    bool launch(const std::string& url) override;

private:
    void reapFinished();
    std::vector<int> children_;  // started handlers not yet waited for
};

}  // namespace tsim
