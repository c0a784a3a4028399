/*
 * Accepts a key by explicit ASCII ranges rather than locale-dependent tests, so the bytes of an
 * accented letter are refused.
 */
#include "platform/device/AdSettings.h"

namespace tsim {

bool AdSettings::validAppKey(const std::string& key) {
    if (key.empty() || key.size() > 64) return false;
    for (const char c : key) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

}  // namespace tsim
