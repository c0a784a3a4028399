/*
 * Compares an address with the allow-list as an exact string, so a differing query or trailing
 * slash is refused, and an empty list refuses everything.
 */
#include "platform/device/Links.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace tsim {

bool Links::allowed(const std::string& url) const {
    return std::find(allowed_.begin(), allowed_.end(), url) != allowed_.end();
}

bool Links::open(const std::string& url) {
    if (!allowed(url)) {
        log::warning("refused to open an address that is not one of the application's pages: " + url);
        refusedToOpen(url);
        return false;
    }
    return launch(url);
}

}  // namespace tsim
