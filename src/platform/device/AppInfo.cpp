/*
 * Builds the two page addresses by appending an escaped id to a configured base, and offers those
 * same two strings as the allow-list.
 */
#include "platform/device/AppInfo.h"

namespace tsim {

std::string percentEncode(const std::string& value) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : value) {
        // A plain char may be signed; as an unsigned byte, c >> 4 stays within 0 to 15 even for
        // UTF-8 bytes.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            // The space in "Tsim Games" is 0x20, giving "Tsim%20Games".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string AppInfo::storePageAddress() const { return storePageBase + "id=" + percentEncode(identifier); }

std::string AppInfo::developerPageAddress() const { return developerPageBase + "id=" + percentEncode(companyName); }

std::vector<std::string> AppInfo::linkAllowList() const { return {storePageAddress(), developerPageAddress()}; }

}  // namespace tsim
