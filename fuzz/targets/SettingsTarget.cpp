// content/settings.json: any text gives settings (the built-ins for what is wrong) and every
// problem has its place in the file.
#include "FuzzTargets.h"

#include "platform/device/AdSettings.h"
#include "platform/device/SettingsLoader.h"

namespace tsim::fuzz {

std::string settingsFile(std::string_view bytes) {
    const LoadedSettings s = SettingsLoader::parse(std::string(bytes), "settings.json");
    for (const ContentError& e : s.report.errors())
        if (e.file != "settings.json" || e.line < 1 || e.message.empty()) return "a problem without its place: " + e.toString();
    if (!AdSettings::validAppKey(s.info.ads.appKey)) return "an ad key that the checks refuse was kept";
    for (double fill : {s.info.ads.bannerFill, s.info.ads.interstitialFill, s.info.ads.rewardedFill})
        if (!(fill >= 0 && fill <= 1)) return "a fill rate outside 0 to 1 was kept";
    return "";
}

}  // namespace tsim::fuzz
