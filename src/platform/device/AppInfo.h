#pragma once
// Facts about the installed application and the addresses built from them.
#include <string>
#include <vector>

#include "platform/device/AdSettings.h"

namespace tsim {

struct AppInfo {
    std::string identifier = "org.tsim.raildriver";
    std::string productName = "Tsim Rail Driver";
    std::string companyName = "Tsim Games";
    // Addresses that the "id=" query completes; each ends in '?' or '&'.
    std::string storePageBase = "https://play.google.com/store/apps/details?";
    std::string developerPageBase = "https://play.google.com/store/apps/developer?";
    AdSettings ads;

    // The application's store page: the store base with "id=" set to the identifier.
    std::string storePageAddress() const;
    // The developer's page: the developer base with "id=" set to the company name.
    std::string developerPageAddress() const;
    // Every address the game may open.
    std::vector<std::string> linkAllowList() const;
};

// Escapes a query value: everything but letters, digits and "-._~" becomes %XX.
std::string percentEncode(const std::string& value);

}  // namespace tsim
