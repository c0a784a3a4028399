/*
 * Keeps one shared set of device services and hands out references to them. The clock, network,
 * links, share and ad client are built when first asked for, unless a replacement was installed;
 * the toast, quit and screen-sleep objects are there from the start. App info feeds two of them:
 * the links receive their allow-list from it, and the default ad network takes its settings from
 * it. The per-frame call drives the ads and then the toasts.
 */
#include "platform/device/Device.h"

#include "platform/core/Log.h"
#include "platform/device/HouseAdNetwork.h"
#include "platform/device/SettingsLoader.h"
#include "platform/device/SystemClock.h"
#include "platform/device/SystemNetwork.h"
#include "platform/device/XdgLinks.h"

namespace tsim {

namespace {

struct Services {
    AppInfo appInfo;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Network> network;
    std::unique_ptr<Links> links;
    std::unique_ptr<Share> share;
    std::unique_ptr<AdNetworkClient> ads;
    // True while ads holds the client built here, which may be thrown away and rebuilt; an
    // installed client must survive new app info.
    bool adsAreDefault = false;
    Toast toast;
    Quit quit;
    ScreenSleep screenSleep;
    bool haveTime = false;
    double lastUnscaledTime = 0;
};

Services& services() {
    // Built on first use, so callers do not depend on the initialisation order of globals in other
    // source files.
    static Services s;
    return s;
}

}  // namespace

Clock& Device::clock() {
    auto& s = services();
    if (!s.clock) s.clock = std::make_unique<SystemClock>();
    return *s.clock;
}

Network& Device::network() {
    auto& s = services();
    if (!s.network) s.network = std::make_unique<SystemNetwork>();
    return *s.network;
}

Links& Device::links() {
    auto& s = services();
    if (!s.links) {
        s.links = std::make_unique<XdgLinks>();
        // A new links service gets its list before anyone can use it, since setAppInfo updates
        // just the one that already exists.
        s.links->setAllowList(s.appInfo.linkAllowList());
    }
    return *s.links;
}

Share& Device::share() {
    auto& s = services();
    if (!s.share) s.share = std::make_unique<ToastShare>(s.toast);
    return *s.share;
}

Toast& Device::toast() { return services().toast; }
Quit& Device::quit() { return services().quit; }
ScreenSleep& Device::screenSleep() { return services().screenSleep; }

AdNetworkClient& Device::ads() {
    auto& s = services();
    if (!s.ads) {
        // The lambda looks the network up at each call, so a network installed later is the one
        // the ads ask.
        s.ads = std::make_unique<HouseAdNetwork>(s.appInfo.ads, [] { return Device::network().reachable(); });
        s.adsAreDefault = true;
    }
    return *s.ads;
}

// Goes through ads(), so asking builds the default client if there is none yet.
HouseAdNetwork* Device::houseAds() { return dynamic_cast<HouseAdNetwork*>(&ads()); }

const AppInfo& Device::appInfo() { return services().appInfo; }

void Device::setAppInfo(AppInfo info) {
    auto& s = services();
    s.appInfo = std::move(info);
    if (s.links) s.links->setAllowList(s.appInfo.linkAllowList());
    // The old network's listeners go with it, so settings should be in place before listeners are
    // added.
    if (s.adsAreDefault) s.ads.reset();  // rebuilt from the new ad settings when next asked for
}

bool Device::loadSettings(const std::string& path) {
    LoadedSettings loaded = SettingsLoader::load(path);
    const bool ok = loaded.report.ok();
    for (const std::string& problem : loaded.problems()) log::warning(problem);
    // Said once on screen too: the game runs on, with the built-in value for each setting at fault.
    if (!ok) Device::toast().show("The settings file has problems; using the built-in settings for them.", Toast::kLongSeconds);
    // Applied even when there were problems, so the valid settings in the file still take effect.
    setAppInfo(std::move(loaded.info));
    return ok;
}

void Device::replace(std::unique_ptr<Clock> c) { services().clock = std::move(c); }
void Device::replace(std::unique_ptr<Network> n) { services().network = std::move(n); }

void Device::replace(std::unique_ptr<Links> l) {
    auto& s = services();
    s.links = std::move(l);
    // A null service puts the default back: links() builds it at the next request and gives it the
    // list then.
    if (s.links) s.links->setAllowList(s.appInfo.linkAllowList());
}

void Device::replace(std::unique_ptr<Share> sh) { services().share = std::move(sh); }

void Device::replace(std::unique_ptr<AdNetworkClient> a) {
    auto& s = services();
    s.ads = std::move(a);
    // If null was passed, ads() builds the default next time and sets the flag again.
    s.adsAreDefault = false;
}

void Device::reset() {
    // Fields are reset one by one: the share default refers to the toast queue, which must stay put.
    auto& s = services();
    // References handed out earlier to the clock, network, links, share or ads dangle once these
    // fields are reset.
    s.appInfo = AppInfo{};
    s.clock.reset();
    s.network.reset();
    s.links.reset();
    s.share.reset();
    s.ads.reset();
    s.adsAreDefault = false;
    s.toast.clear();
    s.quit = Quit{};
    s.screenSleep = ScreenSleep{};
    s.haveTime = false;
    s.lastUnscaledTime = 0;
}

void Device::beginFrame(uint64_t frameNumber, double unscaledTime) {
    auto& s = services();
    // The first frame after start or reset has no earlier time to compare with, so toasts advance
    // by 0 rather than by the whole running time.
    const double dt = s.haveTime ? unscaledTime - s.lastUnscaledTime : 0;
    s.haveTime = true;
    s.lastUnscaledTime = unscaledTime;
    ads().frame(frameNumber, unscaledTime);
    s.toast.advance(dt);
}

}  // namespace tsim
